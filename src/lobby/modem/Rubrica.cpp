#include "Rubrica.h"

#include "base/Numeri.h"
#include "link/tcp/CodificaLan.h"
#include "lobby/PostoRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace orvento {

namespace {
QString cartellaProve;

// Each character is one byte, so the field is cut to `larghezza` characters.
QByteArray campo(const QString &testo, int larghezza)
{
    QByteArray b = codificaLan(testo).left(larghezza);
    b.replace('\0', ' ');
    return b.leftJustified(larghezza, ' ', true);
}
} // namespace

QByteArray Rubrica::record(int numero, const QString &nome, const QString &telefono)
{
    return campo(QString::number(numero).rightJustified(2, QLatin1Char(' ')), 2)
           + campo(nome, kNome) + campo(telefono, kNumero);
}

QString Rubrica::voce(const QByteArray &record)
{
    return decodificaLan(QByteArrayView(record).first(std::min<qsizetype>(record.size(), 2 + kNome)));
}

QString Rubrica::telefono(const QByteArray &record)
{
    return decodificaLan(record.mid(2 + kNome, kNumero)).trimmed();
}

QString Rubrica::percorsoPredefinito()
{
    const QString cartella =
        cartellaProve.isEmpty() ? QCoreApplication::applicationDirPath() : cartellaProve;
    return QDir(cartella).filePath(QStringLiteral("numbers.ini"));
}

void Rubrica::setCartella(const QString &cartella) { cartellaProve = cartella; }

Rubrica::Rubrica(QString percorso) : m_percorso(std::move(percorso)) {}

QString Rubrica::percorsoScrittura() const { return PostoRecord(m_percorso).scrittura(); }

bool Rubrica::apri()
{
    if (m_letta)
        return true;
    const PostoRecord posto(m_percorso);
    QFile file(posto.lettura());
    if (posto.accantoScrivibile()) {
        // Opening for record access creates the file, empty, when missing.
        if (!file.open(QIODevice::ReadWrite))
            return false;
    } else if (file.exists() && !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const qint64 lunghezza = file.isOpen() ? file.size() : 0;
    m_prossimo = arrotondaPari(double(lunghezza) / kLunghezza + 1);
    // Only the records the book can hold are read: a huge file costs nothing.
    const QByteArray dati = file.isOpen() ? file.read(qint64(kMassimo) * kLunghezza) : QByteArray();
    m_records.clear();
    for (qsizetype da = 0; da < dati.size(); da += kLunghezza)
        m_records.append(dati.mid(da, kLunghezza).leftJustified(kLunghezza, ' '));
    m_daSalvare = -1;
    m_letta = true;
    return true;
}

QStringList Rubrica::voci()
{
    QStringList r;
    if (!apri())
        return r;
    const qsizetype quanti = std::min<qsizetype>(m_prossimo - 1, m_records.size());
    for (qsizetype i = 0; i < quanti; ++i)
        r += voce(m_records.at(i));
    return r;
}

std::optional<QByteArray> Rubrica::leggi(int n)
{
    if (n < 1 || !apri() || n > m_records.size())
        return std::nullopt;
    return m_records.at(n - 1);
}

bool Rubrica::aggiungi(const QString &nome, const QString &telefono)
{
    apri(); // a book that cannot be read starts empty
    if (m_prossimo > kMassimo)
        return false;
    const qsizetype indice = m_prossimo - 1;
    const QByteArray rec = record(m_prossimo, nome, telefono);
    // A record cut short at the end of the file is overwritten, as on disk.
    if (indice < m_records.size())
        m_records[indice] = rec;
    else
        m_records.append(rec);
    if (m_daSalvare < 0 || indice < m_daSalvare)
        m_daSalvare = indice;
    ++m_prossimo;
    return salva();
}

bool Rubrica::salva()
{
    if (m_daSalvare < 0)
        return true;
    const PostoRecord posto(m_percorso);
    if (!posto.prepara(qint64(kMassimo) * kLunghezza))
        return false;
    QFile file(posto.scrittura());
    if (!file.open(QIODevice::ReadWrite))
        return false;
    for (qsizetype i = m_daSalvare; i < m_records.size(); ++i) {
        if (!file.seek(qint64(i) * kLunghezza) || file.write(m_records.at(i)) != kLunghezza)
            return false;
    }
    if (!file.flush())
        return false;
    m_daSalvare = -1;
    return true;
}

} // namespace orvento
