<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Carte</name>
    <message>
        <location filename="../src/game/Carte.cpp" line="11"/>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="21"/>
        <source>Ace of %1</source>
        <translation>Asso di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="21"/>
        <source>Two of %1</source>
        <translation>Due di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="22"/>
        <source>Three of %1</source>
        <translation>Tre di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="22"/>
        <source>Four of %1</source>
        <translation>Quattro di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="23"/>
        <source>Five of %1</source>
        <translation>Cinque di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="23"/>
        <source>Six of %1</source>
        <translation>Sei di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="24"/>
        <source>Seven of %1</source>
        <translation>Sette di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="24"/>
        <source>Jack of %1</source>
        <translation>Fante di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="25"/>
        <source>Knight of %1</source>
        <translation>Cavallo di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="25"/>
        <source>King of %1</source>
        <translation>Re di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="28"/>
        <source>Coins</source>
        <translation>Denari</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="28"/>
        <source>Cups</source>
        <translation>Coppe</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="29"/>
        <source>Batons</source>
        <translation>Bastoni</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="29"/>
        <source>Swords</source>
        <translation>Spade</translation>
    </message>
</context>
<context>
    <name>Mazzo</name>
    <message>
        <location filename="../src/game/Mazzo.cpp" line="54"/>
        <source>Last card</source>
        <translation>Ultima carta</translation>
    </message>
    <message>
        <location filename="../src/game/Mazzo.cpp" line="56"/>
        <source>%1 cards</source>
        <translation>%1 carte</translation>
    </message>
</context>
<context>
    <name>orvento::FinestraRete</name>
    <message>
        <location filename="../src/link/screens/FinestraRete.cpp" line="69"/>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
</context>
<context>
    <name>orvento::MDIContainer</name>
    <message>
        <location filename="../src/shell/screens/MDIContainer.cpp" line="105"/>
        <source>Type your name</source>
        <translation>Scrivi il tuo nome</translation>
    </message>
</context>
<context>
    <name>orvento::briscola</name>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="41"/>
        <source>carte napoletane</source>
        <translation>carte napoletane</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="134"/>
        <source>Game table</source>
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="160"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="193"/>
        <location filename="../src/game/screens/briscola.cpp" line="605"/>
        <source>Your turn</source>
        <translation>Tocca a te</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="194"/>
        <source>Not your turn</source>
        <translation>Non è il tuo turno</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="195"/>
        <source>Opponent&apos;s turn</source>
        <translation>Turno dell&apos;avversario</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="196"/>
        <source>Not the opponent&apos;s turn</source>
        <translation>Non è il turno dell&apos;avversario</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="215"/>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="216"/>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="220"/>
        <source>&amp;Computer</source>
        <translation>&amp;Computer</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="224"/>
        <source>&amp;Classic</source>
        <translation>&amp;Classico</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="224"/>
        <source>&amp;Strong</source>
        <translation>&amp;Forte</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="234"/>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="239"/>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="258"/>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="259"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="403"/>
        <source>Deck: %1</source>
        <translation>Mazzo: %1</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="408"/>
        <source>Briscola: %1</source>
        <translation>Briscola: %1</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="496"/>
        <location filename="../src/game/screens/briscola.cpp" line="683"/>
        <source>Your points: %1</source>
        <translation>I tuoi punti: %1</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="497"/>
        <location filename="../src/game/screens/briscola.cpp" line="684"/>
        <source>%1&apos;s points: %2</source>
        <translation>Punti di %1: %2</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="587"/>
        <source>%1 vs %2</source>
        <translation>%1 contro %2</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="666"/>
        <source>%1 plays the %2.</source>
        <translation>%1 gioca: %2.</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="676"/>
        <source>You take the trick: %1 points</source>
        <translation>Prendi la mano: %1 punti</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="680"/>
        <source>%1 takes the trick: %2 points</source>
        <translation>%1 prende la mano: %2 punti</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="760"/>
        <source>%1 no more on line.</source>
        <translation>%1 non è più in linea.</translation>
    </message>
</context>
<context>
    <name>orvento::frmmain</name>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="33"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="63"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="34"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="63"/>
        <source>A player on your local network</source>
        <translation>Un giocatore della tua rete locale</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="35"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="64"/>
        <source>A player via modem</source>
        <translation>Un giocatore via modem</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="36"/>
        <source>Start a game on my local network.</source>
        <translation>Inizia una partita sulla mia rete locale.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="37"/>
        <source>Join to another player on my local network.</source>
        <translation>Unisciti a un altro giocatore della mia rete locale.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="38"/>
        <source>Start a game via modem.</source>
        <translation>Inizia una partita via modem.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="39"/>
        <source>Join to another player via modem.</source>
        <translation>Unisciti a un altro giocatore via modem.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="64"/>
        <source>Start a game and wait</source>
        <translation>Inizia una partita e aspetta</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="65"/>
        <source>Join another player</source>
        <translation>Unisciti a un altro giocatore</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="82"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="258"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="263"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="129"/>
        <source>Choose your opponent.</source>
        <translation>Scegli il tuo avversario.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="180"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="186"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="194"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="200"/>
        <source>Log in..</source>
        <translation>Accesso..</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="183"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="197"/>
        <source>Wait please .....</source>
        <translation>Attendere prego .....</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="190"/>
        <source>Select a computer from the list below or click the &apos;add computer&apos; button if the desired computer doesn&apos;t appear in the list.</source>
        <translation>Scegli un computer dall&apos;elenco qui sotto, oppure fai clic su &apos;Aggiungi computer&apos; se quello che cerchi non compare nell&apos;elenco.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="203"/>
        <source>Type phone number of your opponent.</source>
        <translation>Scrivi il numero di telefono del tuo avversario.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="212"/>
        <source>Log in</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="223"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="225"/>
        <source>Start a game or join to another player. Make your choice.</source>
        <translation>Inizia una partita o unisciti a un altro giocatore. Fai la tua scelta.</translation>
    </message>
</context>
<context>
    <name>orvento::frmscore</name>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="44"/>
        <source>SCORES</source>
        <translation>PUNTEGGI</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="50"/>
        <source>NEW GAME</source>
        <translation>NUOVA PARTITA</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="52"/>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="55"/>
        <source>Shortcut: N</source>
        <translation>Scorciatoia: N</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="56"/>
        <source>Shortcut: Q</source>
        <translation>Scorciatoia: Q</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="111"/>
        <location filename="../src/opponents/screens/frmscore.cpp" line="112"/>
        <source>%1&apos;s points</source>
        <translation>Punti di %1</translation>
    </message>
</context>
</TS>
