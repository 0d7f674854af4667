<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>Controls</name>
    <message>
        <source>poche</source>
        <translation>pocket</translation>
    </message>
    <message>
        <source>quantité d&apos;objets</source>
        <translation>item quantity</translation>
    </message>
    <message>
        <source>objet du sac</source>
        <translation>bag item</translation>
    </message>
    <message>
        <source>pas de la pension</source>
        <translation>day care steps</translation>
    </message>
    <message>
        <source>retrait de la pension</source>
        <translation>take back from day care</translation>
    </message>
    <message>
        <source>Œuf de la pension</source>
        <translation>day care Egg</translation>
    </message>
    <message>
        <source>dépôt à la pension</source>
        <translation>leave at day care</translation>
    </message>
    <message>
        <source>soin du Pokémon errant</source>
        <translation>heal roaming Pokémon</translation>
    </message>
    <message>
        <source>Pokémon errant actif</source>
        <translation>roaming Pokémon active</translation>
    </message>
    <message>
        <source>lieu du Pokémon errant</source>
        <translation>roaming Pokémon location</translation>
    </message>
    <message>
        <source>menu PokéNav</source>
        <translation>PokéNav menu</translation>
    </message>
    <message>
        <source>menu Pokédex</source>
        <translation>Pokédex menu</translation>
    </message>
    <message>
        <source>menu Pokémon</source>
        <translation>Pokémon menu</translation>
    </message>
    <message>
        <source>Île Mirage</source>
        <translation>Mirage Island</translation>
    </message>
    <message>
        <source>Pokéblocks</source>
        <translation>Pokéblocks</translation>
    </message>
    <message>
        <source>concours</source>
        <translation>contests</translation>
    </message>
    <message>
        <source>décorations</source>
        <translation>decorations</translation>
    </message>
    <message>
        <source>Pas du Parc Safari</source>
        <translation>Safari Zone steps</translation>
    </message>
    <message>
        <source>Victoires en link</source>
        <translation>Link wins</translation>
    </message>
    <message>
        <source>Défaites en link</source>
        <translation>Link losses</translation>
    </message>
    <message>
        <source>vol vers %1</source>
        <translation>fly to %1</translation>
    </message>
    <message>
        <source>argent du Casino</source>
        <translation>Game Corner coins</translation>
    </message>
    <message>
        <source>Sac à Suie</source>
        <translation>Soot Sack</translation>
    </message>
    <message>
        <source>pas du Parc Safari</source>
        <translation>Safari Zone steps</translation>
    </message>
    <message>
        <source>Safari Balls</source>
        <translation>Safari Balls</translation>
    </message>
    <message>
        <source>victoires en link</source>
        <translation>link wins</translation>
    </message>
    <message>
        <source>défaites en link</source>
        <translation>link losses</translation>
    </message>
    <message>
        <source>nombre d&apos;échanges réalisés</source>
        <translation>trades made</translation>
    </message>
    <message>
        <source>série N.50</source>
        <translation>Lv. 50 streak</translation>
    </message>
    <message>
        <source>record N.50</source>
        <translation>Lv. 50 record</translation>
    </message>
    <message>
        <source>série N.100</source>
        <translation>Lv. 100 streak</translation>
    </message>
    <message>
        <source>record N.100</source>
        <translation>Lv. 100 record</translation>
    </message>
    <message>
        <source>identifiant de l&apos;emplacement de Barpau</source>
        <translation>Feebas location ID</translation>
    </message>
    <message>
        <source>nom de la boîte</source>
        <translation>box name</translation>
    </message>
    <message>
        <source>équipe</source>
        <translation>party</translation>
    </message>
    <message>
        <source>Pokémon de la boîte</source>
        <translation>box Pokémon</translation>
    </message>
    <message>
        <source>couleur du Pokébloc</source>
        <translation>Pokéblock color</translation>
    </message>
    <message>
        <source>Épicé</source>
        <translation>Spicy</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Dry</translation>
    </message>
    <message>
        <source>Sucré</source>
        <translation>Sweet</translation>
    </message>
    <message>
        <source>Amer</source>
        <translation>Bitter</translation>
    </message>
    <message>
        <source>Acide</source>
        <translation>Sour</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>feel</translation>
    </message>
    <message>
        <source>ajout de Pokébloc</source>
        <translation>add Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc jeté</source>
        <translation>Pokéblock tossed</translation>
    </message>
    <message>
        <source>Pokédex national</source>
        <translation>National Pokédex</translation>
    </message>
    <message>
        <source>Pokémon vus</source>
        <translation>seen Pokémon</translation>
    </message>
    <message>
        <source>Pokédex</source>
        <translation>Pokédex</translation>
    </message>
    <message>
        <source>Pokémon attrapés</source>
        <translation>caught Pokémon</translation>
    </message>
    <message>
        <source>ID secret du dresseur d&apos;origine</source>
        <translation>OT Secret ID</translation>
    </message>
    <message>
        <source>Sexe du dresseur d&apos;origine</source>
        <translation>OT gender</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>surnom</source>
        <translation>nickname</translation>
    </message>
    <message>
        <source>nom du dresseur d&apos;origine</source>
        <translation>OT name</translation>
    </message>
    <message>
        <source>ID du dresseur d&apos;origine</source>
        <translation>OT ID</translation>
    </message>
    <message>
        <source>sexe du dresseur d&apos;origine</source>
        <translation>OT gender</translation>
    </message>
    <message>
        <source>espèce</source>
        <translation>species</translation>
    </message>
    <message>
        <source>shiny</source>
        <translation>shiny</translation>
    </message>
    <message>
        <source>Pokérus</source>
        <translation>Pokérus</translation>
    </message>
    <message>
        <source>talent</source>
        <translation>ability</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>level</translation>
    </message>
    <message>
        <source>expérience</source>
        <translation>experience</translation>
    </message>
    <message>
        <source>nature</source>
        <translation>nature</translation>
    </message>
    <message>
        <source>niveau de capture</source>
        <translation>met level</translation>
    </message>
    <message>
        <source>lieu de capture</source>
        <translation>met location</translation>
    </message>
    <message>
        <source>PokéBall de capture</source>
        <translation>Poké Ball</translation>
    </message>
    <message>
        <source>capacité</source>
        <translation>move</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>PP</translation>
    </message>
    <message>
        <source>PP Plus</source>
        <translation>PP Ups</translation>
    </message>
    <message>
        <source>Sang-Froid</source>
        <translation>Cool</translation>
    </message>
    <message>
        <source>Beauté</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>Grâce</source>
        <translation>Cute</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Robustesse</source>
        <translation>Tough</translation>
    </message>
    <message>
        <source>Sensibilité</source>
        <translation>Sheen</translation>
    </message>
    <message>
        <source>boîte</source>
        <translation>box</translation>
    </message>
    <message>
        <source>DV de PV</source>
        <translation>HP IV</translation>
    </message>
    <message>
        <source>DV d&apos;Attaque</source>
        <translation>Attack IV</translation>
    </message>
    <message>
        <source>DV de Défense</source>
        <translation>Defense IV</translation>
    </message>
    <message>
        <source>DV d&apos;Attaque Spéciale</source>
        <translation>Sp. Atk IV</translation>
    </message>
    <message>
        <source>DV de Défense Spéciale</source>
        <translation>Sp. Def IV</translation>
    </message>
    <message>
        <source>DV de Vitesse</source>
        <translation>Speed IV</translation>
    </message>
    <message>
        <source>Objet tenu</source>
        <translation>Held item</translation>
    </message>
    <message>
        <source>Ruban de concours</source>
        <translation>Contest ribbon</translation>
    </message>
    <message>
        <source>bonheur</source>
        <translation>friendship</translation>
    </message>
    <message>
        <source>sexe</source>
        <translation>gender</translation>
    </message>
    <message>
        <source>œuf</source>
        <translation>egg</translation>
    </message>
    <message>
        <source>EV de PV</source>
        <translation>HP EV</translation>
    </message>
    <message>
        <source>EV d&apos;Attaque</source>
        <translation>Attack EV</translation>
    </message>
    <message>
        <source>EV de Défense</source>
        <translation>Defense EV</translation>
    </message>
    <message>
        <source>EV d&apos;Attaque Spéciale</source>
        <translation>Sp. Atk EV</translation>
    </message>
    <message>
        <source>EV de Défense Spéciale</source>
        <translation>Sp. Def EV</translation>
    </message>
    <message>
        <source>EV de Vitesse</source>
        <translation>Speed EV</translation>
    </message>
    <message>
        <source>objet tenu</source>
        <translation>held item</translation>
    </message>
    <message>
        <source>ruban de concours</source>
        <translation>contest ribbon</translation>
    </message>
    <message>
        <source>ruban</source>
        <translation>ribbon</translation>
    </message>
    <message>
        <source>export de Pokémon</source>
        <translation>Pokémon export</translation>
    </message>
    <message>
        <source>import de Pokémon</source>
        <translation>Pokémon import</translation>
    </message>
    <message>
        <source>Nom du dresseur</source>
        <translation>Trainer name</translation>
    </message>
    <message>
        <source>Sexe du dresseur</source>
        <translation>Trainer gender</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID secret</source>
        <translation>Secret ID</translation>
    </message>
    <message>
        <source>Argent</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Horloge (heures)</source>
        <translation>Clock (hours)</translation>
    </message>
    <message>
        <source>Horloge (minutes)</source>
        <translation>Clock (minutes)</translation>
    </message>
    <message>
        <source>Temps de jeu (heures)</source>
        <translation>Play time (hours)</translation>
    </message>
    <message>
        <source>Temps de jeu (minutes)</source>
        <translation>Play time (minutes)</translation>
    </message>
    <message>
        <source>Vitesse du texte</source>
        <translation>Text speed</translation>
    </message>
    <message>
        <source>Animation des combats</source>
        <translation>Battle scene</translation>
    </message>
    <message>
        <source>Style de combat</source>
        <translation>Battle style</translation>
    </message>
    <message>
        <source>nom du dresseur</source>
        <translation>trainer name</translation>
    </message>
    <message>
        <source>sexe du dresseur</source>
        <translation>trainer gender</translation>
    </message>
    <message>
        <source>horloge (heures)</source>
        <translation>clock (hours)</translation>
    </message>
    <message>
        <source>horloge (minutes)</source>
        <translation>clock (minutes)</translation>
    </message>
    <message>
        <source>temps de jeu (heures)</source>
        <translation>play time (hours)</translation>
    </message>
    <message>
        <source>temps de jeu (minutes)</source>
        <translation>play time (minutes)</translation>
    </message>
    <message>
        <source>vitesse du texte</source>
        <translation>text speed</translation>
    </message>
    <message>
        <source>animation des combats</source>
        <translation>battle scene</translation>
    </message>
    <message>
        <source>style de combat</source>
        <translation>battle style</translation>
    </message>
    <message>
        <source>son</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>mode des touches</source>
        <translation>button mode</translation>
    </message>
    <message>
        <source>cadre des fenêtres</source>
        <translation>window frame</translation>
    </message>
    <message>
        <source>dresseurs battus</source>
        <translation>defeated trainers</translation>
    </message>
</context>
<context>
    <name>DaycarePage</name>
    <message>
        <source>%1 «&#xa0;%2&#xa0;»</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>ExtrasPage</name>
    <message>
        <source>Bourg-En-Vol</source>
        <translation>Littleroot</translation>
    </message>
    <message>
        <source>Poivressel</source>
        <translation>Slateport</translation>
    </message>
    <message>
        <source>Clémenti-Ville</source>
        <translation>Petalburg</translation>
    </message>
    <message>
        <source>Pacifiville</source>
        <translation>Pacifidlog</translation>
    </message>
    <message>
        <source>Vergazon</source>
        <translation>Verdanturf</translation>
    </message>
    <message>
        <source>Autequia</source>
        <translation>Fallarbor</translation>
    </message>
    <message>
        <source>Vermilava</source>
        <translation>Lavaridge</translation>
    </message>
    <message>
        <source>Village Myokara</source>
        <translation>Dewford</translation>
    </message>
    <message>
        <source>Rosyères</source>
        <translation>Oldale</translation>
    </message>
    <message>
        <source>Eternara 1</source>
        <translation>Ever Grande 1</translation>
    </message>
    <message>
        <source>Atalanopolis</source>
        <translation>Sootopolis</translation>
    </message>
    <message>
        <source>Algatia</source>
        <translation>Mossdeep</translation>
    </message>
    <message>
        <source>Nénucrique</source>
        <translation>Lilycove</translation>
    </message>
    <message>
        <source>Cimetronelle</source>
        <translation>Fortree</translation>
    </message>
    <message>
        <source>Mérouville</source>
        <translation>Rustboro</translation>
    </message>
    <message>
        <source>Lavandia</source>
        <translation>Mauville</translation>
    </message>
    <message>
        <source>Eternara 2 (Ligue Pokémon)</source>
        <translation>Ever Grande 2 (League)</translation>
    </message>
</context>
<context>
    <name>PokemonIdentityGroup</name>
    <message>
        <source>Pokémon, dresseur &amp;&amp; divers&#xa0;:</source>
        <translation>Pokémon, Trainer &amp;&amp; Misc.:</translation>
    </message>
    <message>
        <source>PkMn N°%1</source>
        <translation>PkMn #%1</translation>
    </message>
    <message>
        <source>A I D E</source>
        <translation>H E L P</translation>
    </message>
    <message>
        <source>Cliquez pour afficher l&apos;assistant d&apos;Edition.</source>
        <translation>Click to show the Editing Assistant.</translation>
    </message>
    <message>
        <source>Position&#xa0;:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Nom&#xa0;:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Dresseur&#xa0;:</source>
        <translation>Trainer:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>sID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Garçon</source>
        <translation>Boy</translation>
    </message>
    <message>
        <source>Fille</source>
        <translation>Girl</translation>
    </message>
    <message>
        <source>Langue et version du jeu d&apos;origine</source>
        <translation>Language and version of the original game</translation>
    </message>
    <message>
        <source>Origine</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Type&#xa0;:</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>Double-cliquez sur l&apos;image pour ouvrir l&apos;aperçu (formes de Zarbi, taches de Spinda).</source>
        <translation>Double-click the picture to open the preview (Unown forms, Spinda spots).</translation>
    </message>
    <message>
        <source>Shiny</source>
        <translation>Shiny</translation>
    </message>
    <message>
        <source>Pokérus</source>
        <translation>Pokérus</translation>
    </message>
    <message>
        <source>Capacité</source>
        <translation>Ability</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Niveau atteint avec cette expérience&#xa0;; un nouveau niveau donne la plus petite expérience de ce niveau.</source>
        <translation>Level reached with this experience; a new level gives the least experience of that level.</translation>
    </message>
    <message>
        <source>N.&#xa0;:</source>
        <translation>Lv.:</translation>
    </message>
    <message>
        <source>Expérience&#xa0;:</source>
        <translation>Experience:</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Niveau de capture</source>
        <translation>Met level</translation>
    </message>
    <message>
        <source>Niveau du Pokémon quand il a été attrapé ou a éclos.</source>
        <translation>The Pokémon&apos;s level when it was caught or hatched.</translation>
    </message>
    <message>
        <source>Infos sur la Capture&#xa0;:</source>
        <translation>Capture info:</translation>
    </message>
    <message>
        <source>Lieu</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>PokéBall&#xa0;:</source>
        <translation>Poké Ball:</translation>
    </message>
    <message>
        <source>Cette espèce n&apos;a qu&apos;une capacité&#xa0;: %1.</source>
        <translation>This species has only one ability: %1.</translation>
    </message>
    <message>
        <source>Capacités de l&apos;espèce&#xa0;: %1 (case cochée) ou %2 (case décochée). Celle de ce Pokémon est en gras.</source>
        <translation>The species&apos; abilities: %1 (box ticked) or %2 (box cleared). This Pokémon&apos;s own is in bold.</translation>
    </message>
</context>
<context>
    <name>PokemonMovesGroup</name>
    <message>
        <source>Attaques &amp;&amp; Stats Concours&#xa0;:</source>
        <translation>Moves &amp;&amp; Contest Stats:</translation>
    </message>
    <message>
        <source>Nom de l&apos;Attaque / PP / PP Plus&#xa0;:</source>
        <translation>Move / PP / PP Ups:</translation>
    </message>
    <message>
        <source>PP Plus donnés à cette attaque (0 à 3).</source>
        <translation>PP Ups used on this move (0 to 3).</translation>
    </message>
    <message>
        <source>Puissance Cachée&#xa0;:</source>
        <translation>Hidden Power:</translation>
    </message>
    <message>
        <source>Taille (Balignon/Barloche)&#xa0;: ~</source>
        <translation>Size (Seedot/Barboach): ~</translation>
    </message>
    <message>
        <source>Sang-Froid&#xa0;:</source>
        <translation>Cool:</translation>
    </message>
    <message>
        <source>Beauté&#xa0;:</source>
        <translation>Beauty:</translation>
    </message>
    <message>
        <source>Grâce&#xa0;:</source>
        <translation>Cute:</translation>
    </message>
    <message>
        <source>Intelligence&#xa0;:</source>
        <translation>Smart:</translation>
    </message>
    <message>
        <source>Robustesse&#xa0;:</source>
        <translation>Tough:</translation>
    </message>
    <message>
        <source>Sensibilité&#xa0;:</source>
        <translation>Sheen:</translation>
    </message>
    <message>
        <source>PP&#xa0;: %1/%2</source>
        <translation>PP: %1/%2</translation>
    </message>
    <message>
        <source>PP&#xa0;: %1</source>
        <translation>PP: %1</translation>
    </message>
</context>
<context>
    <name>PokemonSlotActions</name>
    <message>
        <source>déplacement de Pokémon</source>
        <translation>moving a Pokémon</translation>
    </message>
    <message>
        <source>Un Pokémon occupe déjà cet emplacement.
Voulez-vous le remplacer par celui du fichier&#xa0;?</source>
        <translation>A Pokémon is already in this place.
Do you want to replace it with the one in the file?</translation>
    </message>
    <message>
        <source>import de Pokémon</source>
        <translation>Pokémon import</translation>
    </message>
    <message>
        <source>Relâcher ce Pokémon&#xa0;? Il quittera la partie pour de bon.</source>
        <translation>Release this Pokémon? It will leave the game for good.</translation>
    </message>
    <message>
        <source>Pokémon relâché</source>
        <translation>Pokémon released</translation>
    </message>
    <message>
        <source>Les données de ce Pokémon sont abîmées (le jeu le montre comme un Mauvais Œuf).
Le modifier réécrira sa somme de contrôle&#xa0;: voulez-vous continuer&#xa0;?</source>
        <translation>This Pokémon&apos;s data is damaged (the game shows it as a Bad Egg).
Editing it will rewrite its checksum: do you want to continue?</translation>
    </message>
</context>
<context>
    <name>PokemonStatsGroup</name>
    <message>
        <source>Badges &amp;&amp; Stats&#xa0;:</source>
        <translation>Badges &amp;&amp; Stats:</translation>
    </message>
    <message>
        <source>Mâle</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Femelle</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Sexe&#xa0;:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Œuf</source>
        <translation>Egg</translation>
    </message>
    <message>
        <source>DVs/IVs&#xa0;:</source>
        <translation>IVs:</translation>
    </message>
    <message>
        <source>Efforts&#xa0;:</source>
        <translation>EVs:</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>PVs&#xa0;:</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>ATQ&#xa0;:</source>
        <translation>ATK:</translation>
    </message>
    <message>
        <source>DEF&#xa0;:</source>
        <translation>DEF:</translation>
    </message>
    <message>
        <source>ATQ SP&#xa0;:</source>
        <translation>SP.ATK:</translation>
    </message>
    <message>
        <source>DEF SP&#xa0;:</source>
        <translation>SP.DEF:</translation>
    </message>
    <message>
        <source>VIT&#xa0;:</source>
        <translation>SPEED:</translation>
    </message>
    <message>
        <source>Total des efforts&#xa0;; le jeu n&apos;en donne pas au-delà de 510.</source>
        <translation>Total of the EVs; the game gives no more than 510.</translation>
    </message>
    <message>
        <source>Total&#xa0;:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Objet tenu&#xa0;:</source>
        <translation>Held item:</translation>
    </message>
    <message>
        <source>Bonheur&#xa0;:</source>
        <translation>Friendship:</translation>
    </message>
    <message>
        <source>Rubans gagnés&#xa0;:</source>
        <translation>Ribbons won:</translation>
    </message>
    <message>
        <source>RUBAN d&apos;appartenance au PANTHEON.</source>
        <translation>RIBBON of a HALL OF FAME member.</translation>
    </message>
    <message>
        <source>RUBAN de victoire N.50 à la TOUR DE COMBAT.</source>
        <translation>RIBBON for a Lv. 50 win at the BATTLE TOWER.</translation>
    </message>
    <message>
        <source>RUBAN de victoire N.100 à la TOUR DE COMBAT.</source>
        <translation>RIBBON for a Lv. 100 win at the BATTLE TOWER.</translation>
    </message>
    <message>
        <source>RUBAN pour les modèles exposés au musée.</source>
        <translation>RIBBON for the models shown in the museum.</translation>
    </message>
    <message>
        <source>RUBAN pour récompenser un dur travail.</source>
        <translation>RIBBON rewarding hard work.</translation>
    </message>
    <message>
        <source>Ce ruban est décerné lors d&apos;occasions spéciales. Vous pouvez d&apos;ailleurs modifier sa description&#xa0;!</source>
        <translation>This ribbon is given on special occasions. You can even change its description!</translation>
    </message>
    <message>
        <source>Éclosion dans</source>
        <translation>Hatches in</translation>
    </message>
    <message>
        <source>cycle</source>
        <translation>cycle</translation>
    </message>
    <message>
        <source>cycles</source>
        <translation>cycles</translation>
    </message>
    <message>
        <source>Objet&#xa0;:</source>
        <translation>Item:</translation>
    </message>
    <message>
        <source>Nombre de cycles avant l&apos;éclosion de l&apos;œuf (256 pas chacun).</source>
        <translation>Cycles left before the egg hatches (256 steps each).</translation>
    </message>
</context>
<context>
    <name>orvelink::BagPage</name>
    <message>
        <source>Emplacement à modifier&#xa0;:</source>
        <translation>Pocket to edit:</translation>
    </message>
    <message>
        <source>Nombre d&apos;objets&#xa0;:</source>
        <translation>Item count:</translation>
    </message>
    <message>
        <source>Liste des objets de cet élément&#xa0;:</source>
        <translation>Items in this pocket:</translation>
    </message>
    <message>
        <source>Nom de l&apos;objet&#xa0;:</source>
        <translation>Item name:</translation>
    </message>
    <message>
        <source>Quantité&#xa0;:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Objet n°%1&#xa0;:</source>
        <translation>Item #%1:</translation>
    </message>
</context>
<context>
    <name>orvelink::DaycarePage</name>
    <message>
        <source>Pension de la Route 117&#xa0;:</source>
        <translation>Route 117 Day Care:</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Retirer...</source>
        <translation>Take back...</translation>
    </message>
    <message>
        <source>Pokémon %1&#xa0;:</source>
        <translation>Pokémon %1:</translation>
    </message>
    <message>
        <source>Pas&#xa0;:</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>Refuser l&apos;Œuf</source>
        <translation>Refuse the Egg</translation>
    </message>
    <message>
        <source>Confier</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Confier&#xa0;:</source>
        <translation>Leave:</translation>
    </message>
    <message>
        <source>Œuf de la pension</source>
        <translation>day care Egg</translation>
    </message>
    <message>
        <source>Pokémon errant (Latios ou Latias)&#xa0;:</source>
        <translation>Roaming Pokémon (Latios or Latias):</translation>
    </message>
    <message>
        <source>Il erre dans Hoenn</source>
        <translation>It roams Hoenn</translation>
    </message>
    <message>
        <source>Soigner</source>
        <translation>Heal</translation>
    </message>
    <message>
        <source>Il se trouve&#xa0;:</source>
        <translation>It is at:</translation>
    </message>
    <message>
        <source>soin du Pokémon errant</source>
        <translation>heal roaming Pokémon</translation>
    </message>
    <message>
        <source>%1, niveau %2 (niveau %3 au retrait)</source>
        <translation>%1, level %2 (level %3 when taken back)</translation>
    </message>
    <message>
        <source>(aucun)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Un Œuf attend que vous veniez le chercher.</source>
        <translation>An Egg is waiting for you to collect it.</translation>
    </message>
    <message>
        <source>Aucun Œuf n&apos;attend à la pension.</source>
        <translation>No Egg is waiting at the Day Care.</translation>
    </message>
    <message>
        <source>%1, niveau %2&#xa0;: %3 PV sur %4 au départ, statut&#xa0;: %5.</source>
        <translation>%1, level %2: %3 HP of %4 at the start, status: %5.</translation>
    </message>
    <message>
        <source>Aucun Pokémon n&apos;erre encore&#xa0;: il part après la Ligue Pokémon, à la question de votre mère.</source>
        <translation>No Pokémon roams yet: it sets off after the Pokémon League, when your mother asks.</translation>
    </message>
    <message>
        <source>Le jeu le déplace à chaque changement de zone, et le tire au hasard à chaque porte franchie.</source>
        <translation>The game moves it whenever you change areas, and picks its place at random at every door you go through.</translation>
    </message>
    <message>
        <source>Une sauvegarde du jeu ne garde pas où il se trouve&#xa0;: le jeu le tire au hasard au chargement.</source>
        <translation>A game save does not keep where it is: the game picks its place at random when loading.</translation>
    </message>
    <message>
        <source>Équipe</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Boîte %1</source>
        <translation>Box %1</translation>
    </message>
    <message>
        <source>Retirer de la pension</source>
        <translation>Take Back from the Day Care</translation>
    </message>
    <message>
        <source>Où va le Pokémon&#xa0;?</source>
        <translation>Where does the Pokémon go?</translation>
    </message>
    <message>
        <source>retrait de la pension</source>
        <translation>take back from day care</translation>
    </message>
    <message>
        <source>dépôt à la pension</source>
        <translation>leave at day care</translation>
    </message>
</context>
<context>
    <name>orvelink::Extras2Page</name>
    <message>
        <source>Encore des extras&#xa0;! Plus «&#xa0;spéciaux&#xa0;» cependant&#xa0;:</source>
        <translation>More extras! More &quot;special&quot; ones, though:</translation>
    </message>
    <message>
        <source>Menus supplémentaires du jeu débloqués&#xa0;:</source>
        <translation>Extra game menus unlocked:</translation>
    </message>
    <message>
        <source>Pokénav</source>
        <translation>PokéNav</translation>
    </message>
    <message>
        <source>Pokédex</source>
        <translation>Pokédex</translation>
    </message>
    <message>
        <source>Pokémon</source>
        <translation>Pokémon</translation>
    </message>
    <message>
        <source>Île du Sud activée (Passe Eon requis).</source>
        <translation>Southern Island open (needs the Eon Ticket).</translation>
    </message>
    <message>
        <source>Latios/Latias accessible (nécessite l&apos;Île du Sud, voir ci-dessus).</source>
        <translation>Latios/Latias can be met (needs Southern Island, see above).</translation>
    </message>
    <message>
        <source>L&apos;Île Mirage est visible (tant que le 1er Pokémon de votre équipe reste avec vous).</source>
        <translation>Mirage Island is visible (as long as the 1st Pokémon of your party stays with you).</translation>
    </message>
    <message>
        <source>Pokéblocks entre amis (link)&#xa0;:</source>
        <translation>Pokéblocks with friends (link):</translation>
    </message>
    <message>
        <source>Concours entre amis (link)&#xa0;:</source>
        <translation>Contests with friends (link):</translation>
    </message>
    <message>
        <source>Le jeu garde ce nombre ailleurs dans la sauvegarde&#xa0;: cet éditeur ne le modifie pas.</source>
        <translation>The game keeps this number elsewhere in the save: this editor does not change it.</translation>
    </message>
    <message>
        <source>Décorations éditables&#xa0;:</source>
        <translation>Editable decorations:</translation>
    </message>
    <message>
        <source>Choisissez la décoration à éditer dans la liste de droite. Puis sélectionnez la nouvelle décoration à l&apos;aide du menu déroulant se trouvant ci-dessous. Note&#xa0;: les décorations n&apos;apparaîtront peut-être pas exactement dans cet ordre, car le jeu les trie.</source>
        <translation>Choose the decoration to edit in the list on the right. Then select the new decoration with the drop-down list below. Note: the decorations may not appear exactly in this order, as the game sorts them.</translation>
    </message>
</context>
<context>
    <name>orvelink::ExtrasPage</name>
    <message>
        <source>Badge %1</source>
        <translation>Badge %1</translation>
    </message>
    <message>
        <source>Badges obtenus&#xa0;:</source>
        <translation>Badges won:</translation>
    </message>
    <message>
        <source>Liste des villes accessibles grâce à la CS Vol (nécessite le 6e badge pour fonctionner). L&apos;accès à Eternara 2 (Ligue Pokémon) nécessite Eternara 1.</source>
        <translation>Towns you can reach with HM Fly (it needs the 6th badge to work). Reaching Ever Grande 2 (Pokémon League) needs Ever Grande 1.</translation>
    </message>
    <message>
        <source>Argent du Casino&#xa0;:</source>
        <translation>Game Corner coins:</translation>
    </message>
    <message>
        <source>Sac à Suie&#xa0;:</source>
        <translation>Soot Sack:</translation>
    </message>
    <message>
        <source>Informations sur le Parc Safari&#xa0;:  Pas&#xa0;:</source>
        <translation>Safari Zone info:  Steps:</translation>
    </message>
    <message>
        <source>Balls&#xa0;:</source>
        <translation>Balls:</translation>
    </message>
    <message>
        <source>Victoires/Défaites en Link&#xa0;:</source>
        <translation>Link wins/losses:</translation>
    </message>
    <message>
        <source>Nombre d&apos;échanges réalisés&#xa0;:</source>
        <translation>Trades made:</translation>
    </message>
    <message>
        <source>Tour Combat - victoires consécutives (résultat précédent &amp; record)&#xa0;:</source>
        <translation>Battle Tower - win streaks (previous result &amp; record):</translation>
    </message>
    <message>
        <source>N.50&#xa0;:</source>
        <translation>Lv. 50:</translation>
    </message>
    <message>
        <source>N.100&#xa0;:</source>
        <translation>Lv. 100:</translation>
    </message>
    <message>
        <source>Quelques extras «&#xa0;classiques&#xa0;»&#xa0;:</source>
        <translation>A few &quot;classic&quot; extras:</translation>
    </message>
</context>
<context>
    <name>orvelink::FeebasPage</name>
    <message>
        <source>Identifiant de l&apos;emplacement de Barpau&#xa0;:</source>
        <translation>Feebas location ID:</translation>
    </message>
    <message>
        <source>Positions de Barpau correspondantes (Route 119)&#xa0;:</source>
        <translation>Matching Feebas tiles (Route 119):</translation>
    </message>
    <message>
        <source>Montre cette case sur la carte.</source>
        <translation>Shows this tile on the map.</translation>
    </message>
    <message>
        <source>%1&#xa0;: ligne %2, colonne %3</source>
        <translation>%1: row %2, column %3</translation>
    </message>
    <message>
        <source>%1&#xa0;: aucune case</source>
        <translation>%1: no tile</translation>
    </message>
</context>
<context>
    <name>orvelink::PcBoxesPage</name>
    <message>
        <source>Équipe&#xa0;:</source>
        <translation>Party:</translation>
    </message>
    <message>
        <source>Boîte&#xa0;:</source>
        <translation>Box:</translation>
    </message>
    <message>
        <source>La boîte affichée&#xa0;; à l&apos;ouverture, celle que le jeu montre.</source>
        <translation>The box shown; on opening, the one the game shows.</translation>
    </message>
    <message>
        <source>Le nom de cette boîte (8 caractères au plus).</source>
        <translation>This box&apos;s name (8 characters at most).</translation>
    </message>
    <message>
        <source>Nom&#xa0;:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Boîte %1</source>
        <translation>Box %1</translation>
    </message>
    <message>
        <source>Fond&#xa0;: %1</source>
        <translation>Wallpaper: %1</translation>
    </message>
    <message>
        <source>PkMn N°%1&#xa0;: emplacement vide</source>
        <translation>PkMn #%1: empty slot</translation>
    </message>
    <message>
        <source>PkMn N°%1&#xa0;: %2</source>
        <translation>PkMn #%1: %2</translation>
    </message>
    <message>
        <source>Place %1&#xa0;: emplacement vide</source>
        <translation>Place %1: empty slot</translation>
    </message>
    <message>
        <source>Place %1&#xa0;: %2</source>
        <translation>Place %1: %2</translation>
    </message>
    <message>
        <source>Ouvrir dans l&apos;éditeur</source>
        <translation>Open in the Editor</translation>
    </message>
    <message>
        <source>Déplacer vers la boîte %1</source>
        <translation>Move to Box %1</translation>
    </message>
    <message>
        <source>Déplacer vers l&apos;équipe</source>
        <translation>Move to the Party</translation>
    </message>
    <message>
        <source>Exporter (.pk3)...</source>
        <translation>Export (.pk3)...</translation>
    </message>
    <message>
        <source>Importer (.pk3)...</source>
        <translation>Import (.pk3)...</translation>
    </message>
    <message>
        <source>Relâcher</source>
        <translation>Release</translation>
    </message>
</context>
<context>
    <name>orvelink::PokeblocksPage</name>
    <message>
        <source>Boîte Pokéblocs&#xa0;:</source>
        <translation>Pokéblock Case:</translation>
    </message>
    <message>
        <source>Couleur&#xa0;:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>%1&#xa0;:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Chaque saveur et la texture vont de 0 à 255&#xa0;; le jeu affiche la texture jusqu&apos;à 99.</source>
        <translation>Each flavor and the feel go from 0 to 255; the game shows the feel up to 99.</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Jeter</source>
        <translation>Toss</translation>
    </message>
    <message>
        <source>ajout de Pokébloc</source>
        <translation>add Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc jeté</source>
        <translation>Pokéblock tossed</translation>
    </message>
</context>
<context>
    <name>orvelink::PokedexPage</name>
    <message>
        <source>Options du Pokédex&#xa0;:</source>
        <translation>Pokédex options:</translation>
    </message>
    <message>
        <source>Le mode &quot;Pokédex National&quot; est disponible</source>
        <translation>The &quot;National Pokédex&quot; mode is available</translation>
    </message>
    <message>
        <source>Pokémon rencontrés&#xa0;:</source>
        <translation>Pokémon seen:</translation>
    </message>
    <message>
        <source>Pokémon disponibles&#xa0;:</source>
        <translation>Pokémon available:</translation>
    </message>
    <message>
        <source>Pokémon capturés&#xa0;:</source>
        <translation>Pokémon caught:</translation>
    </message>
</context>
<context>
    <name>orvelink::PokemonPage</name>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Enregistre ce Pokémon dans un fichier .pk3.</source>
        <translation>Saves this Pokémon in a .pk3 file.</translation>
    </message>
    <message>
        <source>Importer...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Remplace ce Pokémon par celui d&apos;un fichier .pk3.</source>
        <translation>Replaces this Pokémon with the one in a .pk3 file.</translation>
    </message>
    <message>
        <source>Pension, n°&#xa0;%1&#xa0;:</source>
        <translation>Day Care, #%1:</translation>
    </message>
    <message>
        <source>Boîte %1, n°&#xa0;%2&#xa0;:</source>
        <translation>Box %1, #%2:</translation>
    </message>
    <message>
        <source>%1, n°&#xa0;%2&#xa0;:</source>
        <translation>%1, #%2:</translation>
    </message>
    <message>
        <source>Forme du Zarbi</source>
        <translation>Unown Form</translation>
    </message>
    <message>
        <source>Choisissez la forme du Zarbi&#xa0;:</source>
        <translation>Choose the Unown form:</translation>
    </message>
    <message>
        <source>Aucune valeur de personnalité ne réunit ces caractéristiques pour ce Pokémon.
Il n&apos;a pas été modifié.</source>
        <translation>No personality value gives this Pokémon these traits.
It was not changed.</translation>
    </message>
    <message>
        <source>Surnom du Pokémon</source>
        <translation>Pokémon Nickname</translation>
    </message>
    <message>
        <source>Quel surnom voulez-vous donner à ce Pokémon&#xa0;?</source>
        <translation>What nickname do you want to give this Pokémon?</translation>
    </message>
    <message>
        <source>Nom du dresseur d&apos;origine</source>
        <translation>Original Trainer Name</translation>
    </message>
    <message>
        <source>Quel nom voulez-vous donner au dresseur d&apos;origine de ce Pokémon&#xa0;?</source>
        <translation>What name do you want to give this Pokémon&apos;s original trainer?</translation>
    </message>
</context>
<context>
    <name>orvelink::PokemonPartyStrip</name>
    <message>
        <source>PkMn N°%1&#xa0;: emplacement vide</source>
        <translation>PkMn #%1: empty slot</translation>
    </message>
    <message>
        <source>PkMn N°%1&#xa0;: %2</source>
        <translation>PkMn #%1: %2</translation>
    </message>
    <message>
        <source>PkMn N°%1&#xa0;: %2, N.%3</source>
        <translation>PkMn #%1: %2, Lv.%3</translation>
    </message>
</context>
<context>
    <name>orvelink::PokemonPlacePicker</name>
    <message>
        <source>L&apos;équipe ou la boîte du PC où se trouve le Pokémon affiché.</source>
        <translation>The party or the PC box that holds the Pokémon shown.</translation>
    </message>
    <message>
        <source>Équipe</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Boîte %1</source>
        <translation>Box %1</translation>
    </message>
    <message>
        <source>Pension</source>
        <translation>Day Care</translation>
    </message>
    <message>
        <source>PkMn N°%1</source>
        <translation>PkMn #%1</translation>
    </message>
    <message>
        <source>N°%1</source>
        <translation>#%1</translation>
    </message>
</context>
<context>
    <name>orvelink::PokemonSlotButton</name>
    <message>
        <source>Mauvais Œuf</source>
        <translation>Bad Egg</translation>
    </message>
    <message>
        <source>Œuf</source>
        <translation>Egg</translation>
    </message>
    <message>
        <source>N.%1</source>
        <translation>Lv.%1</translation>
    </message>
</context>
<context>
    <name>orvelink::TrainerPage</name>
    <message>
        <source>Informations sur le personnage et le jeu&#xa0;:</source>
        <translation>Trainer and game information:</translation>
    </message>
    <message>
        <source>Cliquez sur le bouton marqué &quot;...&quot; pour modifier votre nom. Vous pouvez inclure des &quot;tags&quot; (tags disponibles&#xa0;: &lt;male&gt; &lt;femelle&gt; &lt;pk&gt; &lt;mn&gt; &lt;po&gt; &lt;ke&gt; &lt;bk1&gt; &lt;bk2&gt; &lt;bk3&gt; &lt;&quot;1&gt; &lt;&quot;2&gt; &lt;&apos;1&gt; &lt;&apos;2&gt; &lt;...&gt; &lt;!&gt; &lt;?&gt;)</source>
        <translation>Click the button marked &quot;...&quot; to change your name. You can include &quot;tags&quot; (available tags: &lt;male&gt; &lt;femelle&gt; &lt;pk&gt; &lt;mn&gt; &lt;po&gt; &lt;ke&gt; &lt;bk1&gt; &lt;bk2&gt; &lt;bk3&gt; &lt;&quot;1&gt; &lt;&quot;2&gt; &lt;&apos;1&gt; &lt;&apos;2&gt; &lt;...&gt; &lt;!&gt; &lt;?&gt;)</translation>
    </message>
    <message>
        <source>     un garçon...</source>
        <translation>     a boy...</translation>
    </message>
    <message>
        <source>     une fille...</source>
        <translation>     a girl...</translation>
    </message>
    <message>
        <source>     &lt;...mixte...&gt;</source>
        <translation>     &lt;...mixed...&gt;</translation>
    </message>
    <message>
        <source>Le type mixte n&apos;est ni garçon ni fille&#xa0;: selon l&apos;écran, le jeu montre alors tantôt le garçon, tantôt la fille.</source>
        <translation>The mixed type is neither boy nor girl: depending on the screen, the game then shows either the boy or the girl.</translation>
    </message>
    <message>
        <source>Note&#xa0;: l&apos;heure indiquée ici est celle enregistrée par le jeu. Néanmoins, si vous avez activé l&apos;horloge temps réel (RTC) de l&apos;émulateur, elle sera faussée&#xa0;!</source>
        <translation>Note: the time shown here is the one the game saved. However, if you turned on the emulator&apos;s real-time clock (RTC), it will be wrong!</translation>
    </message>
    <message>
        <source>Votre nom est&#xa0;:</source>
        <translation>Your name is:</translation>
    </message>
    <message>
        <source>Vous êtes&#xa0;:</source>
        <translation>You are:</translation>
    </message>
    <message>
        <source>Votre ID est&#xa0;:</source>
        <translation>Your ID is:</translation>
    </message>
    <message>
        <source>Votre ID Secret est&#xa0;:</source>
        <translation>Your Secret ID is:</translation>
    </message>
    <message>
        <source>Vous disposez de&#xa0;:</source>
        <translation>You have:</translation>
    </message>
    <message>
        <source>L&apos;horloge du jeu indique&#xa0;:</source>
        <translation>The game&apos;s clock shows:</translation>
    </message>
    <message>
        <source>Heures</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Et vous avez joué pendant...</source>
        <translation>And you have played for...</translation>
    </message>
    <message>
        <source>Nom du dresseur</source>
        <translation>Trainer Name</translation>
    </message>
    <message>
        <source>Quel est votre nom&#xa0;?</source>
        <translation>What is your name?</translation>
    </message>
    <message>
        <source>Options du jeu&#xa0;:</source>
        <translation>Game options:</translation>
    </message>
    <message>
        <source>LENT</source>
        <translation>SLOW</translation>
    </message>
    <message>
        <source>MOYEN</source>
        <translation>MID</translation>
    </message>
    <message>
        <source>RAPIDE</source>
        <translation>FAST</translation>
    </message>
    <message>
        <source>OUI</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>NON</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>CHOIX</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>DÉFINI</source>
        <translation>SET</translation>
    </message>
    <message>
        <source>MONO</source>
        <translation>MONO</translation>
    </message>
    <message>
        <source>STÉRÉO</source>
        <translation>STEREO</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>LR</translation>
    </message>
    <message>
        <source>L=A</source>
        <translation>L=A</translation>
    </message>
    <message>
        <source>TYPE %1</source>
        <translation>TYPE %1</translation>
    </message>
    <message>
        <source>VITESSE TEXTE&#xa0;:</source>
        <translation>TEXT SPEED:</translation>
    </message>
    <message>
        <source>ANIM. COMBAT&#xa0;:</source>
        <translation>BATTLE SCENE:</translation>
    </message>
    <message>
        <source>STYLE COMBAT&#xa0;:</source>
        <translation>BATTLE STYLE:</translation>
    </message>
    <message>
        <source>SON&#xa0;:</source>
        <translation>SOUND:</translation>
    </message>
    <message>
        <source>TOUCHES&#xa0;:</source>
        <translation>BUTTON MODE:</translation>
    </message>
    <message>
        <source>CADRE&#xa0;:</source>
        <translation>FRAME:</translation>
    </message>
</context>
<context>
    <name>orvelink::TrainersPage</name>
    <message>
        <source>Dresseurs affrontés&#xa0;:</source>
        <translation>Trainers fought:</translation>
    </message>
    <message>
        <source>Les dresseurs à gauche sont ceux disponibles dans le jeu. Ceux à droite sont ceux que vous avez affrontés. Pratique pour éviter un combat, ou encore pour battre à nouveau les Champions (et gagner de l&apos;expérience rapidement&#xa0;!)</source>
        <translation>The trainers on the left are those in the game. Those on the right are the ones you have fought. Handy to avoid a battle, or to beat the Gym Leaders again (and gain experience fast!)</translation>
    </message>
</context>
</TS>
