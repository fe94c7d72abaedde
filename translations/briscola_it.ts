<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Aspetto</name>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="45"/>
        <source>Piacentine</source>
        <translation>Piacentine</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="46"/>
        <source>Sicilian</source>
        <translation>Siciliane</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="47"/>
        <source>Trevisane</source>
        <translation>Trevisane</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="48"/>
        <source>Bergamasche</source>
        <translation>Bergamasche</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="49"/>
        <source>French</source>
        <translation>Francesi</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="52"/>
        <source>Neapolitan</source>
        <translation>Napoletane</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="88"/>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="89"/>
        <source>Wine red</source>
        <translation>Rosso vino</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="90"/>
        <source>Walnut brown</source>
        <translation>Noce</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="91"/>
        <source>Slate grey</source>
        <translation>Grigio ardesia</translation>
    </message>
    <message>
        <location filename="../src/base/Aspetto.cpp" line="94"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
<context>
    <name>Carte</name>
    <message>
        <location filename="../src/game/Carte.cpp" line="11"/>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="29"/>
        <source>Ace of %1</source>
        <translation>Asso di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="29"/>
        <source>Two of %1</source>
        <translation>Due di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="30"/>
        <source>Three of %1</source>
        <translation>Tre di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="30"/>
        <source>Four of %1</source>
        <translation>Quattro di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="31"/>
        <source>Five of %1</source>
        <translation>Cinque di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="31"/>
        <source>Six of %1</source>
        <translation>Sei di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="32"/>
        <source>Seven of %1</source>
        <translation>Sette di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="32"/>
        <source>Jack of %1</source>
        <translation>Fante di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="33"/>
        <source>Knight of %1</source>
        <translation>Cavallo di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="33"/>
        <source>King of %1</source>
        <translation>Re di %1</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="36"/>
        <source>Coins</source>
        <translation>Denari</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="36"/>
        <source>Cups</source>
        <translation>Coppe</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="37"/>
        <source>Batons</source>
        <translation>Bastoni</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="37"/>
        <source>Swords</source>
        <translation>Spade</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="40"/>
        <source>Diamonds</source>
        <translation>Quadri</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="40"/>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="41"/>
        <source>Clubs</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="41"/>
        <source>Spades</source>
        <translation>Picche</translation>
    </message>
    <message>
        <location filename="../src/game/Carte.cpp" line="45"/>
        <source>Queen of %1</source>
        <translation>Donna di %1</translation>
    </message>
</context>
<context>
    <name>Invito</name>
    <message>
        <location filename="../src/lobby/lan/Invito.cpp" line="39"/>
        <source>%1 invites you to a game of Briscola: open %2
or start Briscola, choose to join a game on the network, add the computer %3 to the list, pick it and click Connect.</source>
        <translation>%1 ti invita a una partita a Briscola: apri %2
oppure avvia Briscola, scegli di unirti a una partita in rete, aggiungi il computer %3 all&apos;elenco, selezionalo e fai clic su Connetti.</translation>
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
    <name>PostoRecord</name>
    <message>
        <location filename="../src/lobby/PostoRecord.cpp" line="123"/>
        <source>%1 is not a plain file, so it was neither read nor changed. The list starts empty.</source>
        <translation>%1 non è un file normale, quindi non è stato né letto né modificato. L&apos;elenco parte vuoto.</translation>
    </message>
    <message>
        <location filename="../src/lobby/PostoRecord.cpp" line="126"/>
        <source>%1 cannot be read. The list starts empty.</source>
        <translation>Impossibile leggere %1. L&apos;elenco parte vuoto.</translation>
    </message>
    <message>
        <location filename="../src/lobby/PostoRecord.cpp" line="136"/>
        <source>There is no folder of yours to keep the list in (HOME is not set to one): its changes are kept only until the game is closed.</source>
        <translation>Non c&apos;è una cartella tua in cui conservare l&apos;elenco (HOME non ne indica una): le modifiche restano solo fino alla chiusura del gioco.</translation>
    </message>
</context>
<context>
    <name>Regole</name>
    <message>
        <location filename="../src/media/screens/Regole.cpp" line="52"/>
        <source>The rules page %1 cannot be found.</source>
        <translation>La pagina delle regole %1 non si trova.</translation>
    </message>
    <message>
        <location filename="../src/media/screens/Regole.cpp" line="68"/>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <location filename="../src/media/screens/Regole.cpp" line="88"/>
        <source>Close</source>
        <translation>Chiudi</translation>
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
    <name>orvento::FinestraStatistiche</name>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="32"/>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="51"/>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="54"/>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="55"/>
        <source>Classic computer</source>
        <translation>Computer classico</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="55"/>
        <source>Strong computer</source>
        <translation>Computer forte</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="55"/>
        <source>Master computer</source>
        <translation>Computer maestro</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="56"/>
        <source>Local network</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="56"/>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="59"/>
        <source>&amp;Opponent:</source>
        <translation>&amp;Avversario:</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="67"/>
        <source>Games played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="68"/>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="95"/>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="69"/>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="107"/>
        <source>Drawn</source>
        <translation>Pareggiate</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="70"/>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="98"/>
        <source>Lost</source>
        <translation>Perse</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="71"/>
        <source>Share of games won</source>
        <translation>Percentuale di vittorie</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="72"/>
        <source>Average points per game</source>
        <translation>Punti medi per partita</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="73"/>
        <source>Best game (points)</source>
        <translation>Miglior partita (punti)</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="74"/>
        <source>Current winning streak</source>
        <translation>Vittorie di fila in corso</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="75"/>
        <source>Best winning streak</source>
        <translation>Più vittorie di fila</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="76"/>
        <source>Matches played</source>
        <translation>Incontri giocati</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="77"/>
        <source>Matches won</source>
        <translation>Incontri vinti</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="78"/>
        <source>Hints asked for</source>
        <translation>Suggerimenti chiesti</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="126"/>
        <source>Point margin</source>
        <translation>Scarto di punti</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="143"/>
        <source>The statistics could not be saved.</source>
        <translation>Non è stato possibile salvare le statistiche.</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="149"/>
        <source>&amp;Reset</source>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="150"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="242"/>
        <source>Your last %1 games, oldest first</source>
        <translation>Le tue ultime %1 partite, dalla più vecchia</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="243"/>
        <source>Your last game</source>
        <translation>La tua ultima partita</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="244"/>
        <source>No games yet</source>
        <translation>Ancora nessuna partita</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/FinestraStatistiche.cpp" line="288"/>
        <source>Clear the statistics of every opponent? This cannot be undone.</source>
        <translation>Cancellare le statistiche di tutti gli avversari? Non si potrà tornare indietro.</translation>
    </message>
</context>
<context>
    <name>orvento::MDIContainer</name>
    <message>
        <location filename="../src/shell/screens/MDIContainer.cpp" line="181"/>
        <source>This invitation names no computer to join:
%1</source>
        <translation>Questo invito non indica un computer a cui unirsi:
%1</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/MDIContainer.cpp" line="216"/>
        <source>Type your name</source>
        <translation>Scrivi il tuo nome</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/MDIContainer.cpp" line="218"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/MDIContainer.cpp" line="219"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/MDIContainer.cpp" line="229"/>
        <source>Please type a name: the other player and the scores show it.</source>
        <translation>Scrivi un nome: lo vedono l&apos;altro giocatore e i punteggi.</translation>
    </message>
</context>
<context>
    <name>orvento::Opzioni</name>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="36"/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="40"/>
        <source>Classic (the original pauses)</source>
        <translation>Classico (le pause originali)</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="41"/>
        <source>Fast (twice as quick)</source>
        <translation>Veloce (il doppio più rapido)</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="42"/>
        <source>No pauses (the cards still move)</source>
        <translation>Senza pause (le carte si muovono ancora)</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="44"/>
        <source>&amp;Pace:</source>
        <translation>&amp;Ritmo:</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="47"/>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="48"/>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="49"/>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="51"/>
        <source>&amp;Computer:</source>
        <translation>&amp;Computer:</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="53"/>
        <source>&amp;Match play: the first to win two games wins the match</source>
        <translation>&amp;Incontro: vince chi vince per primo due partite</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="56"/>
        <source>&amp;Status line under the cards</source>
        <translation>Riga di &amp;stato sotto le carte</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="59"/>
        <source>Cards played &amp;panel</source>
        <translation>&amp;Pannello delle carte uscite</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="62"/>
        <source>When hosting, ask the home &amp;router to open the game&apos;s port</source>
        <translation>Quando ospiti, chiedi al &amp;router di casa di aprire la porta del gioco</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="64"/>
        <source>UPnP or NAT-PMP: a friend across the internet can then join.</source>
        <translation>UPnP o NAT-PMP: così un amico può entrare anche da Internet.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="76"/>
        <source>Music volume</source>
        <translation>Volume della musica</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="77"/>
        <source>M&amp;ute</source>
        <translation>M&amp;uto</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="79"/>
        <source>Music &amp;volume:</source>
        <translation>&amp;Volume della musica:</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="81"/>
        <source>Card sound volume</source>
        <translation>Volume del suono delle carte</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="82"/>
        <source>Mu&amp;te</source>
        <translation>Mu&amp;to</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="84"/>
        <source>Card sound vo&amp;lume:</source>
        <translation>Vo&amp;lume del suono delle carte:</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="91"/>
        <source>&amp;Deck:</source>
        <translation>&amp;Mazzo:</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="105"/>
        <source>The deck&apos;s own</source>
        <translation>Quello del mazzo</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="107"/>
        <source>%1 back</source>
        <translation>Dorso delle %1</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="109"/>
        <source>&amp;Back:</source>
        <translation>&amp;Dorso:</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="117"/>
        <source>Table cl&amp;oth:</source>
        <translation>Tov&amp;aglia:</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="126"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="140"/>
        <source>The new pace holds from the next move.</source>
        <translation>Il nuovo ritmo vale dalla prossima mossa.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="142"/>
        <source>The computer plays at the new level from the next deal.</source>
        <translation>Il computer gioca al nuovo livello dalla prossima distribuzione.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="143"/>
        <source>The computer plays at the new level from the first deal.</source>
        <translation>Il computer gioca al nuovo livello dalla prima distribuzione.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="146"/>
        <source>Match play counts from the next game.</source>
        <translation>L&apos;incontro si conta dalla prossima partita.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="146"/>
        <source>Match play is off.</source>
        <translation>Incontro disattivato.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="193"/>
        <source>The pictures of the %1 deck cannot be read; the Neapolitan deck is used.</source>
        <translation>Le figure delle carte %1 non si possono leggere: si usano le napoletane.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="209"/>
        <source>Card back</source>
        <translation>Dorso delle carte</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="154"/>
        <source>The next host lobby asks the router.</source>
        <translation>La prossima attesa di giocatori chiederà al router.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/Opzioni.cpp" line="154"/>
        <source>Host lobbies no longer ask the router.</source>
        <translation>Le attese di giocatori non chiedono più al router.</translation>
    </message>
</context>
<context>
    <name>orvento::PannelloUscite</name>
    <message>
        <location filename="../src/game/screens/PannelloUscite.cpp" line="58"/>
        <source>A</source>
        <comment>rank letter: ace</comment>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../src/game/screens/PannelloUscite.cpp" line="60"/>
        <source>J</source>
        <comment>rank letter: jack (fante)</comment>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../src/game/screens/PannelloUscite.cpp" line="63"/>
        <source>Q</source>
        <comment>rank letter: queen (French deck)</comment>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../src/game/screens/PannelloUscite.cpp" line="64"/>
        <source>Kn</source>
        <comment>rank letter: knight (cavallo)</comment>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../src/game/screens/PannelloUscite.cpp" line="66"/>
        <source>K</source>
        <comment>rank letter: king (re)</comment>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../src/game/screens/PannelloUscite.cpp" line="234"/>
        <location filename="../src/game/screens/PannelloUscite.cpp" line="327"/>
        <source>Cards played</source>
        <translation>Carte uscite</translation>
    </message>
    <message>
        <location filename="../src/game/screens/PannelloUscite.cpp" line="309"/>
        <source>No card played yet.</source>
        <translation>Nessuna carta ancora uscita.</translation>
    </message>
    <message>
        <location filename="../src/game/screens/PannelloUscite.cpp" line="310"/>
        <source>Played: %1.</source>
        <translation>Uscite: %1.</translation>
    </message>
</context>
<context>
    <name>orvento::briscola</name>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="49"/>
        <source>carte piacentine</source>
        <translation>carte piacentine</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="50"/>
        <source>carte siciliane</source>
        <translation>carte siciliane</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="51"/>
        <source>carte trevisane</source>
        <translation>carte trevisane</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="52"/>
        <source>carte bergamasche</source>
        <translation>carte bergamasche</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="53"/>
        <source>carte francesi</source>
        <translation>carte francesi</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="54"/>
        <source>carte napoletane</source>
        <translation>carte napoletane</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="120"/>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="122"/>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="126"/>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="208"/>
        <source>Game table</source>
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="228"/>
        <source>Opponent&apos;s card, face down</source>
        <translation>Carta dell&apos;avversario, coperta</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="231"/>
        <source>Your tricks</source>
        <translation>Le tue prese</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="232"/>
        <source>Opponent&apos;s tricks</source>
        <translation>Le prese dell&apos;avversario</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="241"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="264"/>
        <location filename="../src/game/screens/briscola.cpp" line="1081"/>
        <source>Your turn</source>
        <translation>Tocca a te</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="265"/>
        <source>Not your turn</source>
        <translation>Non è il tuo turno</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="266"/>
        <source>Opponent&apos;s turn</source>
        <translation>Turno dell&apos;avversario</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="267"/>
        <source>Not the opponent&apos;s turn</source>
        <translation>Non è il turno dell&apos;avversario</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="296"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="308"/>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="315"/>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="322"/>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="326"/>
        <source>&amp;Back to the choice of opponent</source>
        <translation>&amp;Torna alla scelta dell&apos;avversario</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="329"/>
        <source>&amp;Rules</source>
        <translation>&amp;Regole</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="333"/>
        <source>&amp;Computer</source>
        <translation>&amp;Computer</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="337"/>
        <source>&amp;Classic</source>
        <translation>&amp;Classico</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="337"/>
        <source>&amp;Strong</source>
        <translation>&amp;Forte</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="338"/>
        <source>&amp;Master</source>
        <translation>&amp;Maestro</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="351"/>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="356"/>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="375"/>
        <source>&amp;Hint</source>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="378"/>
        <source>Cards &amp;played</source>
        <translation>Carte &amp;uscite</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="382"/>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiche...</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="387"/>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="393"/>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="394"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="667"/>
        <location filename="../src/game/screens/briscola.cpp" line="880"/>
        <source>Deck: %1</source>
        <translation>Mazzo: %1</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="673"/>
        <source>Briscola: %1</source>
        <translation>Briscola: %1</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="706"/>
        <location filename="../src/shell/screens/MDIContainer.cpp" line="623"/>
        <source>A game is under way. Quit the program?</source>
        <translation>Una partita è in corso. Uscire dal programma?</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="723"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="724"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="750"/>
        <source>A game is under way. Leave it and deal a new one?</source>
        <translation>Una partita è in corso. Lasciarla e distribuirne una nuova?</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="763"/>
        <source>A game is under way. Leave it and go back to the choice of opponent?</source>
        <translation>Una partita è in corso. Lasciarla e tornare alla scelta dell&apos;avversario?</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="765"/>
        <source>%1 will be told that you are no more on line.</source>
        <translation>%1 saprà che non sei più in linea.</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="830"/>
        <source>Hint: the %1.</source>
        <translation>Suggerimento: %1.</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="882"/>
        <source>Deck: empty</source>
        <translation>Mazzo: vuoto</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="885"/>
        <source>Computer: %1</source>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="888"/>
        <source>(%1 from the next deal)</source>
        <translation>(%1 dalla prossima distribuzione)</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="894"/>
        <source>Match: %1-%2, new match next</source>
        <translation>Incontro: %1-%2, poi un nuovo incontro</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="896"/>
        <source>Match: %1-%2 (first to two)</source>
        <translation>Incontro: %1-%2 (al meglio delle tre)</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="968"/>
        <location filename="../src/game/screens/briscola.cpp" line="1186"/>
        <source>Your points: %1</source>
        <translation>I tuoi punti: %1</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="969"/>
        <location filename="../src/game/screens/briscola.cpp" line="1187"/>
        <source>%1&apos;s points: %2</source>
        <translation>Punti di %1: %2</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="1062"/>
        <source>%1 vs %2</source>
        <translation>%1 contro %2</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="1167"/>
        <source>%1 plays the %2.</source>
        <translation>%1 gioca: %2.</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="1178"/>
        <source>You take the trick: %1 points</source>
        <translation>Prendi la mano: %1 punti</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="1182"/>
        <source>%1 takes the trick: %2 points</source>
        <translation>%1 prende la mano: %2 punti</translation>
    </message>
    <message>
        <location filename="../src/game/screens/briscola.cpp" line="1274"/>
        <source>%1 no more on line.</source>
        <translation>%1 non è più in linea.</translation>
    </message>
</context>
<context>
    <name>orvento::frmclient</name>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="25"/>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="45"/>
        <source>Add computer</source>
        <translation>Aggiungi computer</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="26"/>
        <source>Name or address of the computer that starts the game:</source>
        <translation>Nome o indirizzo del computer che inizia la partita:</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="49"/>
        <source>Remove computer</source>
        <translation>Rimuovi computer</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="53"/>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="306"/>
        <source>No data available</source>
        <translation>Nessun dato disponibile</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="58"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="157"/>
        <source>%1 (invitation)</source>
        <translation>%1 (invito)</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="172"/>
        <source>%1 at %2 (found)</source>
        <translation>%1 su %2 (trovato)</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="215"/>
        <source>The list already holds %1 computers: remove one before adding another.</source>
        <translation>L&apos;elenco contiene già %1 computer: rimuovine uno prima di aggiungerne un altro.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="243"/>
        <source>Cannot write the list of computers (%1). The computer stays in the list until the game is closed.</source>
        <translation>Impossibile scrivere l&apos;elenco dei computer (%1). Il computer resta nell&apos;elenco fino alla chiusura del gioco.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="256"/>
        <source>Cannot write the list of computers (%1). The computer is gone from the list until the game is closed.</source>
        <translation>Impossibile scrivere l&apos;elenco dei computer (%1). Il computer resta fuori dall&apos;elenco fino alla chiusura del gioco.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="286"/>
        <source>The connection was lost.</source>
        <translation>La connessione si è interrotta.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="291"/>
        <source>The connection to the other player was lost. You can connect again.</source>
        <translation>La connessione con l&apos;altro giocatore si è interrotta. Puoi connetterti di nuovo.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="68"/>
        <source>Connecting ...</source>
        <translation>Connessione in corso ...</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="72"/>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmclient.cpp" line="76"/>
        <source>Wait please ...</source>
        <translation>Attendere prego ...</translation>
    </message>
</context>
<context>
    <name>orvento::frmmain</name>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="39"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="69"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="40"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="69"/>
        <source>A player on your local network</source>
        <translation>Un giocatore della tua rete locale</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="41"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="70"/>
        <source>A player via modem</source>
        <translation>Un giocatore via modem</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="42"/>
        <source>Start a game on my local network.</source>
        <translation>Inizia una partita sulla mia rete locale.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="43"/>
        <source>Join to another player on my local network.</source>
        <translation>Unisciti a un altro giocatore della mia rete locale.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="44"/>
        <source>Start a game via modem.</source>
        <translation>Inizia una partita via modem.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="45"/>
        <source>Join to another player via modem.</source>
        <translation>Unisciti a un altro giocatore via modem.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="70"/>
        <source>Start a game and wait</source>
        <translation>Inizia una partita e aspetta</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="71"/>
        <source>Join another player</source>
        <translation>Unisciti a un altro giocatore</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="88"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="307"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="319"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="132"/>
        <source>Choose your opponent.</source>
        <translation>Scegli il tuo avversario.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="229"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="235"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="243"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="249"/>
        <source>Log in..</source>
        <translation>Accesso..</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="232"/>
        <location filename="../src/shell/screens/frmmain.cpp" line="246"/>
        <source>Wait please .....</source>
        <translation>Attendere prego .....</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="239"/>
        <source>Select a computer from the list below or click the &apos;add computer&apos; button if the desired computer doesn&apos;t appear in the list.</source>
        <translation>Scegli un computer dall&apos;elenco qui sotto, oppure fai clic su &apos;Aggiungi computer&apos; se quello che cerchi non compare nell&apos;elenco.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="252"/>
        <source>Type phone number of your opponent.</source>
        <translation>Scrivi il numero di telefono del tuo avversario.</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="261"/>
        <source>Log in</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="272"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location filename="../src/shell/screens/frmmain.cpp" line="274"/>
        <source>Start a game or join to another player. Make your choice.</source>
        <translation>Inizia una partita o unisciti a un altro giocatore. Fai la tua scelta.</translation>
    </message>
</context>
<context>
    <name>orvento::frmmodcli</name>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodcli.cpp" line="66"/>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodcli.cpp" line="74"/>
        <source>No data available</source>
        <translation>Nessun dato disponibile</translation>
    </message>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodcli.cpp" line="131"/>
        <source>The phone book is full.</source>
        <translation>La rubrica è piena.</translation>
    </message>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodcli.cpp" line="141"/>
        <source>The phone book cannot be written (%1). The number stays in it until the game is closed.</source>
        <translation>Impossibile scrivere la rubrica (%1). Il numero vi resta fino alla chiusura del gioco.</translation>
    </message>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodcli.cpp" line="87"/>
        <location filename="../src/lobby/modem/screens/frmmodcli.cpp" line="192"/>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
</context>
<context>
    <name>orvento::frmmodser</name>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodser.cpp" line="29"/>
        <source>No data available</source>
        <translation>Nessun dato disponibile</translation>
    </message>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodser.cpp" line="39"/>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodser.cpp" line="47"/>
        <source>Detected a ring. Can I answer now ?</source>
        <translation>Rilevato uno squillo. Posso rispondere ora?</translation>
    </message>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodser.cpp" line="51"/>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <location filename="../src/lobby/modem/screens/frmmodser.cpp" line="127"/>
        <source>The call was lost: waiting for the next one.</source>
        <translation>La chiamata si è interrotta: in attesa della prossima.</translation>
    </message>
</context>
<context>
    <name>orvento::frmscore</name>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="52"/>
        <source>SCORES</source>
        <translation>PUNTEGGI</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="58"/>
        <source>NEW GAME</source>
        <translation>NUOVA PARTITA</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="60"/>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="64"/>
        <source>OTHER OPPONENT</source>
        <translation>ALTRO AVVERSARIO</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="65"/>
        <source>Shortcut: B</source>
        <translation>Scorciatoia: B</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="71"/>
        <source>Shortcut: N</source>
        <translation>Scorciatoia: N</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="72"/>
        <source>Shortcut: Q</source>
        <translation>Scorciatoia: Q</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="163"/>
        <location filename="../src/opponents/screens/frmscore.cpp" line="164"/>
        <source>%1&apos;s points</source>
        <translation>Punti di %1</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="174"/>
        <source>You win, %1 to %2</source>
        <translation>Hai vinto, %1 a %2</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="177"/>
        <source>%1 wins, %2 to %3</source>
        <translation>Vince %1, %2 a %3</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="180"/>
        <source>Draw, %1 to %2</source>
        <translation>Pareggio, %1 a %2</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="186"/>
        <source>Match: %1 %2, %3 %4</source>
        <translation>Incontro: %1 %2, %3 %4</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/opponents/screens/frmscore.cpp" line="188"/>
        <source>(%n drawn, played again)</source>
        <translation>
            <numerusform>(%n pareggiata, rigiocata)</numerusform>
            <numerusform>(%n pareggiate, rigiocate)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="191"/>
        <source>You win the match!</source>
        <translation>Hai vinto l&apos;incontro!</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="191"/>
        <source>%1 wins the match.</source>
        <translation>%1 vince l&apos;incontro.</translation>
    </message>
    <message>
        <location filename="../src/opponents/screens/frmscore.cpp" line="193"/>
        <source>Matches won: %1 of %2</source>
        <translation>Incontri vinti: %1 su %2</translation>
    </message>
</context>
<context>
    <name>orvento::frmserver</name>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="27"/>
        <source>No player is still connected on the network.</source>
        <translation>Nessun giocatore è ancora connesso alla rete.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="32"/>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="51"/>
        <source>Copy invitation</source>
        <translation>Copia l&apos;invito</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="149"/>
        <source>The router is not asked to open port %1 (see Options).</source>
        <translation>Al router non si chiede di aprire la porta %1 (vedi Opzioni).</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="154"/>
        <source>Asking the home router to open port %1 ...</source>
        <translation>Si chiede al router di casa di aprire la porta %1 ...</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="158"/>
        <source>The router forwards port %1 to this computer.</source>
        <translation>Il router inoltra la porta %1 a questo computer.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="161"/>
        <source>The router refused to open port %1.</source>
        <translation>Il router ha rifiutato di aprire la porta %1.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="164"/>
        <source>No router answered about port %1.</source>
        <translation>Nessun router ha risposto per la porta %1.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="191"/>
        <source>This computer has no network address.</source>
        <translation>Questo computer non ha un indirizzo di rete.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="192"/>
        <source>Friends can join at: %1</source>
        <translation>Gli amici possono unirsi a: %1</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="194"/>
        <source>From the internet: %1</source>
        <translation>Da internet: %1</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="232"/>
        <source>Cannot wait for players on %1.</source>
        <translation>Impossibile attendere giocatori su %1.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="234"/>
        <source>Cannot wait for players on %1

Another program, or another copy of this game, may be using the port: close it and try again. On Linux, a port below 1024 needs the permission to open it: see the notes on playing over the network.</source>
        <translation>Impossibile attendere giocatori su %1

Un altro programma, o un&apos;altra copia di questo gioco, potrebbe usare la porta: chiudilo e riprova. Su Linux, una porta sotto la 1024 richiede il permesso di aprirla: vedi le note sul gioco in rete.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="57"/>
        <source>Connecting ...</source>
        <translation>Connessione in corso ...</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="59"/>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="222"/>
        <source>Click &apos;Play&apos; button to continue.</source>
        <translation>Fai clic su &apos;Gioca&apos; per continuare.</translation>
    </message>
    <message>
        <location filename="../src/lobby/lan/screens/frmserver.cpp" line="260"/>
        <source>The connection was lost.
No player is still connected on the network.</source>
        <translation>La connessione si è interrotta.
Nessun giocatore è ancora connesso alla rete.</translation>
    </message>
</context>
</TS>
