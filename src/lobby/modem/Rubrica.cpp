// SPDX-License-Identifier: GPL-3.0-or-later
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

// A stored field as the list shows it: up to its first NUL, control
// characters as blanks.
QString mostrato(QByteArrayView campo)
{
    const qsizetype nul = campo.indexOf('\0');
    QString testo = decodificaLan(nul < 0 ? campo : campo.first(nul));
    for (QChar &c : testo)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return testo;
}
} // namespace

QByteArray Rubrica::record(int numero, const QString &nome, const QString &telefono)
{
    return campo(QString::number(numero).rightJustified(2, QLatin1Char(' ')), 2) + campo(nome, kNome)
           + campo(telefono, kNumero);
}

QString Rubrica::voce(const QByteArray &record)
{
    const QByteArrayView r(record);
    // Each field is filled back to its width, so the names line up as
    // stored; a record cut short stays short.
    const QByteArrayView numero = r.first(std::min<qsizetype>(r.size(), 2));
    const QByteArrayView nome =
        r.sliced(numero.size()).first(std::min<qsizetype>(r.size() - numero.size(), kNome));
    return mostrato(numero).leftJustified(numero.size(), u' ')
           + mostrato(nome).leftJustified(nome.size(), u' ');
}

QString Rubrica::telefono(const QByteArray &record)
{
    return mostrato(record.mid(2 + kNome, kNumero)).trimmed();
}

QString Rubrica::percorsoPredefinito()
{
    const QString cartella = cartellaProve.isEmpty() ? QCoreApplication::applicationDirPath() : cartellaProve;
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
    // Only the records the book can hold are read: a huge file costs nothing.
    // The file beside the executable is created, empty, when missing; the
    // user's copy is created by the first write.
    const PostoRecord::Letti letti = posto.leggi(qint64(kMassimo) * kLunghezza);
    if (!letti.ok()) {
        m_motivo = PostoRecord::messaggio(letti, posto.lettura());
        return false;
    }
    m_motivo.clear();
    m_prossimo = arrotondaPari(double(letti.lunghezza) / kLunghezza + 1);
    const QByteArray &dati = letti.dati;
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
