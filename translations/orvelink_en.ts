<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>BatterySave</name>
    <message>
        <source>Ce fichier n&apos;est pas une sauvegarde du jeu&#xa0;: il fait %1 octets, une sauvegarde de Pokémon Rubis ou Saphir en fait %2 (%3 avec l&apos;horloge de mGBA, %4 pour une seule copie)</source>
        <translation>This file is not a game save: it is %1 bytes, a Pokémon Ruby or Sapphire save is %2 (%3 with mGBA&apos;s clock, %4 for a single copy)</translation>
    </message>
    <message>
        <source>Cette sauvegarde du jeu est vide&#xa0;: la partie n&apos;y a encore jamais été sauvegardée</source>
        <translation>This game save is empty: the game has never been saved in it</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est pas une sauvegarde de Pokémon Rubis ou Saphir&#xa0;: aucun de ses secteurs ne porte la signature du jeu</source>
        <translation>This file is not a Pokémon Ruby or Sapphire save: none of its sectors carries the game&apos;s signature</translation>
    </message>
    <message>
        <source>L&apos;unique copie de cette sauvegarde du jeu est endommagée (le jeu lui-même ne pourrait pas la charger)</source>
        <translation>The only copy of this game save is damaged (the game itself could not load it)</translation>
    </message>
    <message>
        <source>Les deux copies de cette sauvegarde du jeu sont endommagées (le jeu lui-même ne pourrait pas la charger)</source>
        <translation>Both copies of this game save are damaged (the game itself could not load it)</translation>
    </message>
    <message>
        <source>Pokémon Rouge Feu / Vert Feuille</source>
        <translation>Pokémon FireRed / LeafGreen</translation>
    </message>
    <message>
        <source>Pokémon Émeraude</source>
        <translation>Pokémon Emerald</translation>
    </message>
    <message>
        <source>Ce fichier est une sauvegarde de %1, que cet éditeur n&apos;ouvre pas (Pokémon Rubis et Saphir seulement)</source>
        <translation>This file is a save of %1, which this editor does not open (Pokémon Ruby and Sapphire only)</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>modification</source>
        <translation>edit</translation>
    </message>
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
    <name>DayCare</name>
    <message>
        <source>Ce Pokémon a confié une lettre à la pension&#xa0;: reprenez-le dans le jeu pour qu&apos;il la retrouve.
Rien n&apos;a été changé.</source>
        <translation>This Pokémon left its Mail at the Day Care: take it back in the game so that it gets the Mail back.
Nothing was changed.</translation>
    </message>
    <message>
        <source>Cette boîte est pleine.
Rien n&apos;a été changé.</source>
        <translation>This Box is full.
Nothing was changed.</translation>
    </message>
    <message>
        <source>L&apos;équipe compte déjà six Pokémon.
Rien n&apos;a été changé.</source>
        <translation>The party already has six Pokémon.
Nothing was changed.</translation>
    </message>
    <message>
        <source>La pension ne garde pas les Œufs.
Rien n&apos;a été changé.</source>
        <translation>The Day Care does not keep Eggs.
Nothing was changed.</translation>
    </message>
    <message>
        <source>La pension garde déjà deux Pokémon.
Rien n&apos;a été changé.</source>
        <translation>The Day Care already keeps two Pokémon.
Nothing was changed.</translation>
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
    <name>Decorations</name>
    <message>
        <source>--- Bureau ---</source>
        <translation>--- Desk ---</translation>
    </message>
    <message>
        <source>--- Chaise ---</source>
        <translation>--- Chair ---</translation>
    </message>
    <message>
        <source>--- Plante ---</source>
        <translation>--- Plant ---</translation>
    </message>
    <message>
        <source>--- Ornement ---</source>
        <translation>--- Ornament ---</translation>
    </message>
    <message>
        <source>--- Tapis ---</source>
        <translation>--- Mat ---</translation>
    </message>
    <message>
        <source>--- Poster ---</source>
        <translation>--- Poster ---</translation>
    </message>
    <message>
        <source>--- Poupée ---</source>
        <translation>--- Doll ---</translation>
    </message>
    <message>
        <source>--- Coussin ---</source>
        <translation>--- Cushion ---</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>États VBA-M</source>
        <translation>VBA-M states</translation>
    </message>
    <message>
        <source>États mGBA</source>
        <translation>mGBA states</translation>
    </message>
    <message>
        <source>États RetroArch</source>
        <translation>RetroArch states</translation>
    </message>
    <message>
        <source>Sauvegardes du jeu</source>
        <translation>Game saves</translation>
    </message>
    <message>
        <source>États et sauvegardes du jeu</source>
        <translation>States and game saves</translation>
    </message>
    <message>
        <source>États Delta et tous les fichiers</source>
        <translation>Delta states and all files</translation>
    </message>
    <message>
        <source>Pokémon Gen 3</source>
        <translation>Gen 3 Pokémon</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Abandonner</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>Enregistrer les modifications de %1&#xa0;?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Ne pas enregistrer</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abandonner les modifications de %1&#xa0;?</source>
        <translation>Discard the changes to %1?</translation>
    </message>
    <message>
        <source>Récupérer les modifications&#xa0;?</source>
        <translation>Recover unsaved edits?</translation>
    </message>
    <message>
        <source>Récupérer les modifications non enregistrées de %1&#xa0;?</source>
        <translation>Recover the unsaved changes to %1?</translation>
    </message>
    <message>
        <source>Orvelink Editor s&apos;est arrêté sans les enregistrer. Elles ne seront écrites dans le fichier que lorsque vous enregistrerez.</source>
        <translation>Orvelink Editor stopped without saving them. They will be written to the file only when you save.</translation>
    </message>
    <message>
        <source>&amp;Récupérer</source>
        <translation>&amp;Recover</translation>
    </message>
    <message>
        <source>&amp;Ignorer</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Ouvrir une sauvegarde...</source>
        <translation>Open a save...</translation>
    </message>
    <message>
        <source>Enregistrer la sauvegarde sous...</source>
        <translation>Save the save as...</translation>
    </message>
    <message>
        <source>Importer un Pokémon...</source>
        <translation>Import a Pokémon...</translation>
    </message>
    <message>
        <source>Exporter le Pokémon...</source>
        <translation>Export the Pokémon...</translation>
    </message>
    <message>
        <source>&amp;Abandonner</source>
        <comment>throw the edits away</comment>
        <translation>&amp;Discard</translation>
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
    <name>FieldError</name>
    <message>
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Lecture au-delà de la fin de fichier</source>
        <translation>End of file reached while reading</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Le jeu ne peut pas afficher %1&#xa0;: remplacé par &quot;%2&quot;.</source>
        <translation>The game cannot show %1: replaced by &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Le nom est limité à %1 caractères&#xa0;: &quot;%2&quot; est retiré.</source>
        <translation>The name is limited to %1 characters: &quot;%2&quot; is removed.</translation>
    </message>
    <message>
        <source>Le tag &quot;%1&quot; n&apos;est pas fermé par &quot;&gt;&quot;&#xa0;: il est retiré.</source>
        <translation>The tag &quot;%1&quot; is not closed by &quot;&gt;&quot;: it is removed.</translation>
    </message>
    <message>
        <source>
Il ne reste rien&#xa0;: l&apos;ancien nom est gardé.</source>
        <translation>
Nothing is left: the old name is kept.</translation>
    </message>
    <message>
        <source>
Le jeu affichera&#xa0;: %1</source>
        <translation>
The game will show: %1</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>Ce fichier ne garde que la première moitié de la sauvegarde&#xa0;: le Panthéon n&apos;y est pas.</source>
        <translation>This file only keeps the first half of the save: the Hall of Fame is not in it.</translation>
    </message>
    <message>
        <source>Aucune équipe n&apos;est encore entrée au Panthéon.</source>
        <translation>No team has entered the Hall of Fame yet.</translation>
    </message>
    <message>
        <source>Le Panthéon de cette sauvegarde est abîmé&#xa0;: le jeu ne le montre pas.</source>
        <translation>The Hall of Fame of this save is damaged: the game does not show it.</translation>
    </message>
</context>
<context>
    <name>HiddenPower</name>
    <message>
        <source>Combat</source>
        <translation>Fighting</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Flying</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Poison</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>Roche</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Insecte</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Spectre</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Métal</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Feu</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Eau</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Plante</source>
        <translation>Grass</translation>
    </message>
    <message>
        <source>Electrik</source>
        <translation>Electric</translation>
    </message>
    <message>
        <source>Psy</source>
        <translation>Psychic</translation>
    </message>
    <message>
        <source>Glace</source>
        <translation>Ice</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Ténèbres</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>??,? cm</source>
        <translation>??.? cm</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Le fichier de récupération est endommagé et ne peut pas être relu.</source>
        <translation>The recovery file is damaged and cannot be read back.</translation>
    </message>
    <message>
        <source>Le fichier de récupération n&apos;est pas un journal d&apos;Orvelink Editor.</source>
        <translation>The recovery file is not an Orvelink Editor journal.</translation>
    </message>
    <message>
        <source>Le fichier de récupération vient d&apos;une autre version d&apos;Orvelink Editor et ne peut pas être relu.</source>
        <translation>The recovery file comes from another version of Orvelink Editor and cannot be read back.</translation>
    </message>
</context>
<context>
    <name>PcStorage</name>
    <message>
        <source>C&apos;est le dernier Pokémon de l&apos;équipe en état de combattre (ni Œuf, ni K.O.)&#xa0;: l&apos;équipe doit en garder au moins un pour combattre.
Rien n&apos;a été changé.</source>
        <translation>This is the party&apos;s last Pokémon able to battle (neither an Egg nor fainted): the party must keep at least one to battle.
Nothing was changed.</translation>
    </message>
    <message>
        <source>Forêt</source>
        <translation>Forest</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Désert</source>
        <translation>Desert</translation>
    </message>
    <message>
        <source>Savane</source>
        <translation>Savanna</translation>
    </message>
    <message>
        <source>Rocher</source>
        <translation>Crag</translation>
    </message>
    <message>
        <source>Volcan</source>
        <translation>Volcano</translation>
    </message>
    <message>
        <source>Neige</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Grotte</source>
        <translation>Cave</translation>
    </message>
    <message>
        <source>Plage</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>Fonds marins</source>
        <translation>Seafloor</translation>
    </message>
    <message>
        <source>Rivière</source>
        <translation>River</translation>
    </message>
    <message>
        <source>Ciel</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Pois</source>
        <translation>Polka-Dot</translation>
    </message>
    <message>
        <source>Centre Pokémon</source>
        <translation>PokéCenter</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Uni</source>
        <translation>Simple</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Image %1 invalide&#xa0;: %2</source>
        <translation>Invalid %1 image: %2</translation>
    </message>
    <message>
        <source>dimensions non prises en charge</source>
        <translation>unsupported dimensions</translation>
    </message>
    <message>
        <source>palette absente</source>
        <translation>missing palette</translation>
    </message>
    <message>
        <source>Format d&apos;image non reconnu&#xa0;: %1</source>
        <translation>Unknown image format: %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
</context>
<context>
    <name>Pk3</name>
    <message>
        <source>plus de %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>Ce fichier fait %1 octets&#xa0;: un fichier .pk3 en fait 80 ou 100.
Il n&apos;a pas été importé.</source>
        <translation>This file is %1 bytes: a .pk3 file is 80 or 100.
It was not imported.</translation>
    </message>
    <message>
        <source>La somme de contrôle de ce fichier .pk3 ne correspond pas à ses données&#xa0;: il est abîmé ou n&apos;est pas un fichier .pk3.
Il n&apos;a pas été importé.</source>
        <translation>The checksum of this .pk3 file does not match its data: it is damaged or is not a .pk3 file.
It was not imported.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier &quot;%1&quot;.
Rien n&apos;a été écrit.</source>
        <translation>Cannot write the file &quot;%1&quot;.
Nothing was written.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier &quot;%1&quot;.
Rien n&apos;a été importé.</source>
        <translation>Cannot read the file &quot;%1&quot;.
Nothing was imported.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>un élément du chemin est un fichier, pas un dossier</source>
        <translation>a part of the path is a file, not a folder</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>support en lecture seule</source>
        <translation>read-only medium</translation>
    </message>
    <message>
        <source>disque plein</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>un fichier porte déjà ce nom</source>
        <translation>a file already has this name</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>chemin trop long</source>
        <translation>path too long</translation>
    </message>
    <message>
        <source>erreur système %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>le fichier ne peut pas être créé</source>
        <translation>the file cannot be created</translation>
    </message>
</context>
<context>
    <name>Pokeblocks</name>
    <message>
        <source>Pokébloc Rouge</source>
        <translation>Red Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Bleu</source>
        <translation>Blue Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Rose</source>
        <translation>Pink Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Vert</source>
        <translation>Green Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Jaune</source>
        <translation>Yellow Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Violet</source>
        <translation>Purple Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Indigo</source>
        <translation>Indigo Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Marron</source>
        <translation>Brown Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Bleu Clair</source>
        <translation>Light Blue Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Kaki</source>
        <translation>Olive Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Gris</source>
        <translation>Gray Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Noir</source>
        <translation>Black Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Blanc</source>
        <translation>White Pokéblock</translation>
    </message>
    <message>
        <source>Pokébloc Or</source>
        <translation>Gold Pokéblock</translation>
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
        <source>Texture</source>
        <translation>Feel</translation>
    </message>
    <message>
        <source>%1. (vide)</source>
        <translation>%1. (empty)</translation>
    </message>
    <message>
        <source>Couleur %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>sans saveur</source>
        <translation>no flavor</translation>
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
    <name>RetroArchState</name>
    <message>
        <source>L&apos;état RetroArch décompressé dépasse la taille maximale acceptée (%1 Mo)</source>
        <translation>The decompressed RetroArch state exceeds the largest accepted size (%1 MB)</translation>
    </message>
    <message>
        <source>Le document de l&apos;état gpSP est endommagé</source>
        <translation>The gpSP state&apos;s document is damaged</translation>
    </message>
    <message>
        <source>Il manque la mémoire du jeu («&#xa0;memory&#xa0;») à cet état gpSP</source>
        <translation>This gpSP state lacks the game&apos;s memory (&quot;memory&quot;)</translation>
    </message>
    <message>
        <source>Il manque la mémoire «&#xa0;%1&#xa0;» à cet état gpSP</source>
        <translation>This gpSP state lacks the memory &quot;%1&quot;</translation>
    </message>
    <message>
        <source>La mémoire «&#xa0;%1&#xa0;» de cet état gpSP a %2 octets au lieu de %3</source>
        <translation>The memory &quot;%1&quot; of this gpSP state has %2 bytes instead of %3</translation>
    </message>
    <message>
        <source>Cet état gpSP ne dit pas de quel jeu il vient (gpSP ne garde pas l&apos;en-tête de la cartouche) et son équipe ne permet pas de reconnaître Pokémon Rubis ou Saphir</source>
        <translation>This gpSP state does not say which game it comes from (gpSP does not keep the cartridge header) and its party does not show Pokémon Ruby or Sapphire</translation>
    </message>
    <message>
        <source>La compression de cet état RetroArch est endommagée ou incomplète</source>
        <translation>The compression of this RetroArch state is damaged or incomplete</translation>
    </message>
    <message>
        <source>Cet état RetroArch est compressé au format RZIP %1, que cet éditeur ne connaît pas (format 1)</source>
        <translation>This RetroArch state is compressed in RZIP format %1, which this editor does not know (format 1)</translation>
    </message>
    <message>
        <source>Cet état RetroArch est au format %1, que cet éditeur ne connaît pas (format 1)</source>
        <translation>This RetroArch state is in format %1, which this editor does not know (format 1)</translation>
    </message>
    <message>
        <source>Cet état RetroArch est incomplet (il manque son bloc de fin «&#xa0;END&#xa0;»)</source>
        <translation>This RetroArch state is incomplete (its end block &quot;END&quot; is missing)</translation>
    </message>
    <message>
        <source>Le bloc «&#xa0;%1&#xa0;» de cet état RetroArch dépasse la fin du fichier</source>
        <translation>The block &quot;%1&quot; of this RetroArch state goes past the end of the file</translation>
    </message>
    <message>
        <source>Cet état RetroArch ne contient pas les données du jeu (bloc «&#xa0;MEM&#xa0;»)</source>
        <translation>This RetroArch state does not hold the game&apos;s data (block &quot;MEM&quot;)</translation>
    </message>
    <message>
        <source>Les données du cœur %1 de cet état RetroArch sont incomplètes (%2 octets au lieu d&apos;au moins %3)</source>
        <translation>The %1 core data in this RetroArch state is incomplete (%2 bytes instead of at least %3)</translation>
    </message>
    <message>
        <source>Les données de cet état RetroArch ne viennent d&apos;aucun cœur connu (mGBA, VBA-M, VBA-Next ou gpSP)</source>
        <translation>The data in this RetroArch state comes from no known core (mGBA, VBA-M, VBA-Next or gpSP)</translation>
    </message>
    <message>
        <source>Cet état mGBA est au format %1, plus récent que ceux que cet éditeur connaît (0 à %2)</source>
        <translation>This mGBA state is in format %1, newer than those this editor knows (0 to %2)</translation>
    </message>
</context>
<context>
    <name>Roamer</name>
    <message>
        <source>Route %1</source>
        <translation>Route %1</translation>
    </message>
    <message>
        <source>Endormi</source>
        <translation>Asleep</translation>
    </message>
    <message>
        <source>Gravement empoisonné</source>
        <translation>Badly poisoned</translation>
    </message>
    <message>
        <source>Empoisonné</source>
        <translation>Poisoned</translation>
    </message>
    <message>
        <source>Brûlé</source>
        <translation>Burned</translation>
    </message>
    <message>
        <source>Gelé</source>
        <translation>Frozen</translation>
    </message>
    <message>
        <source>Paralysé</source>
        <translation>Paralyzed</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>SpindaPattern</name>
    <message>
        <source>Impossible de trouver l&apos;image
%1
Réinstallez l&apos;éditeur pour corriger cela.</source>
        <translation>Cannot find the picture
%1
Reinstall the editor to fix this.</translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;image
%1
%2</source>
        <translation>Cannot read the picture
%1
%2</translation>
    </message>
</context>
<context>
    <name>StateContainer</name>
    <message>
        <source>Sauvegarde invalide&#xa0;!
%1&#xa0;: rien n&apos;a été chargé.</source>
        <translation>Invalid save!
%1: nothing was loaded.</translation>
    </message>
    <message>
        <source>Erreur inconnue

%1</source>
        <translation>Unknown error

%1</translation>
    </message>
    <message>
        <source>sauvegarde du jeu</source>
        <translation>game save</translation>
    </message>
    <message>
        <source>*.ss0 à *.ss9</source>
        <translation>*.ss0 to *.ss9</translation>
    </message>
    <message>
        <source>*.state, *.state1 à *.state999 ou *.state.auto</source>
        <translation>*.state, *.state1 to *.state999 or *.state.auto</translation>
    </message>
    <message>
        <source>*.sav ou *.srm</source>
        <translation>*.sav or *.srm</translation>
    </message>
    <message>
        <source>Sauvegarde invalide&#xa0;!
Nom attendu&#xa0;: *.sgm (VBA-M), *.ss0 à *.ss9 (mGBA), *.state, *.state1 à *.state999 ou *.state.auto (RetroArch), un état Delta sans extension, ou une sauvegarde du jeu *.sav ou *.srm

Fichier&#xa0;: %1</source>
        <translation>Invalid save!
Expected name: *.sgm (VBA-M), *.ss0 to *.ss9 (mGBA), *.state, *.state1 to *.state999 or *.state.auto (RetroArch), a Delta state without extension, or a game save *.sav or *.srm

File: %1</translation>
    </message>
    <message>
        <source>Enregistrement impossible&#xa0;!
Ce fichier est une sauvegarde du jeu&#xa0;: elle ne peut être enregistrée que sous *.sav ou *.srm, pas sous %1 (état %2).</source>
        <translation>Cannot save!
This file is a game save: it can only be saved as *.sav or *.srm, not as %1 (%2 state).</translation>
    </message>
    <message>
        <source>Enregistrement impossible&#xa0;!
Cet état vient de %1&#xa0;: il ne peut être enregistré que sous %2, pas sous *.sav ou *.srm, les noms des sauvegardes du jeu.</source>
        <translation>Cannot save!
This state comes from %1: it can only be saved as %2, not as *.sav or *.srm, the names of game saves.</translation>
    </message>
    <message>
        <source>Enregistrement impossible&#xa0;!
Cet état vient de %1&#xa0;: il ne peut être enregistré que sous %2, pas sous %3.</source>
        <translation>Cannot save!
This state comes from %1: it can only be saved as %2, not as %3.</translation>
    </message>
    <message>
        <source>Avertissement&#xa0;:

Les états mGBA ont pour extension
&quot;ss0&quot; à &quot;ss9&quot;, vous devrez peut-être
renommer la sauvegarde ultérieurement...</source>
        <translation>Warning:

mGBA states have the extension
&quot;ss0&quot; to &quot;ss9&quot;, you may have
to rename the save later...</translation>
    </message>
    <message>
        <source>Avertissement&#xa0;:

Les états RetroArch ont pour extension
&quot;state&quot;, &quot;state1&quot; à &quot;state999&quot; ou &quot;state.auto&quot;, vous devrez peut-être
renommer la sauvegarde ultérieurement...</source>
        <translation>Warning:

RetroArch states have the extension
&quot;state&quot;, &quot;state1&quot; to &quot;state999&quot; or &quot;state.auto&quot;, you may have
to rename the save later...</translation>
    </message>
    <message>
        <source>Avertissement&#xa0;:

Les sauvegardes du jeu ont pour extension
&quot;sav&quot; ou &quot;srm&quot;, vous devrez peut-être
renommer la sauvegarde ultérieurement...</source>
        <translation>Warning:

Game saves have the extension
&quot;sav&quot; or &quot;srm&quot;, you may have
to rename the save later...</translation>
    </message>
    <message>
        <source>Avertissement&#xa0;:

Les fichiers de sauvegardes GBA ont généralement
pour extension &quot;sgm&quot;, vous devrez peut-être
renommer la sauvegarde ultérieurement...</source>
        <translation>Warning:

GBA save files usually have
the extension &quot;sgm&quot;, you may have
to rename the save later...</translation>
    </message>
    <message>
        <source>Cet état mGBA est d&apos;un format trop ancien (%1)</source>
        <translation>This mGBA state is in a format that is too old (%1)</translation>
    </message>
    <message>
        <source>Cet état mGBA est au format %1, plus récent que ceux que cet éditeur connaît (0 à %2)</source>
        <translation>This mGBA state is in format %1, newer than those this editor knows (0 to %2)</translation>
    </message>
    <message>
        <source>L&apos;image PNG est tronquée ou endommagée</source>
        <translation>The PNG image is truncated or damaged</translation>
    </message>
    <message>
        <source>Cette image PNG ne contient pas d&apos;état mGBA</source>
        <translation>This PNG image holds no mGBA state</translation>
    </message>
    <message>
        <source>L&apos;état mGBA contenu dans cette image est endommagé</source>
        <translation>The mGBA state held in this image is damaged</translation>
    </message>
    <message>
        <source>L&apos;état mGBA est incomplet (%1 octets au lieu d&apos;au moins %2)</source>
        <translation>The mGBA state is incomplete (%1 bytes instead of at least %2)</translation>
    </message>
    <message>
        <source>Le fichier est trop court pour être un état d&apos;émulateur</source>
        <translation>The file is too short to be an emulator state</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est pas un état VBA-M ou mGBA</source>
        <translation>This file is not a VBA-M or mGBA state</translation>
    </message>
    <message>
        <source>Cet état VBA-M est au format %1, que cet éditeur ne connaît pas (formats %2 à %3)</source>
        <translation>This VBA-M state is in format %1, which this editor does not know (formats %2 to %3)</translation>
    </message>
    <message>
        <source>Le fichier de travail est incomplet.</source>
        <translation>The work file is incomplete.</translation>
    </message>
    <message>
        <source>La compression a échoué.</source>
        <translation>Compression failed.</translation>
    </message>
    <message>
        <source>La sauvegarde du jeu n&apos;a pas pu être écrite.</source>
        <translation>The game save could not be written.</translation>
    </message>
    <message>
        <source>L&apos;état est incomplet (%1 octets au lieu d&apos;au moins %2)</source>
        <translation>The state is incomplete (%1 bytes instead of at least %2)</translation>
    </message>
    <message>
        <source>Sauvegarde invalide&#xa0;!
Il ne s&apos;agit pas d&apos;une sauvegarde de Pokémon Rubis ou Saphir&#xa0;!</source>
        <translation>Invalid save!
This is not a Pokémon Ruby or Sapphire save!</translation>
    </message>
    <message>
        <source>

Fichier&#xa0;: %1</source>
        <translation>

File: %1</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>Sauvegarde invalide&#xa0;!
Le fichier compressé est endommagé ou incomplet&#xa0;: rien n&apos;a été chargé.</source>
        <translation>Invalid save!
The compressed file is damaged or incomplete: nothing was loaded.</translation>
    </message>
    <message>
        <source>Sauvegarde invalide&#xa0;!
Le fichier dépasse la taille maximale acceptée (%1 Mo).</source>
        <translation>Invalid save!
The file exceeds the largest accepted size (%1 MB).</translation>
    </message>
    <message>
        <source>Erreur inconnue</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Sauvegarde invalide&#xa0;!
Le fichier décompressé dépasse la taille maximale acceptée (%1 Mo).</source>
        <translation>Invalid save!
The decompressed file exceeds the largest accepted size (%1 MB).</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier %1</source>
        <translation>Cannot create the file %1</translation>
    </message>
    <message>
        <source>Erreur inconnue

La sauvegarde n&apos;a pas pu être écrite entièrement (disque plein&#xa0;?). Le fichier %1 n&apos;a pas été modifié.</source>
        <translation>Unknown error

The save could not be written completely (disk full?). The file %1 was not changed.</translation>
    </message>
    <message>
        <source>Erreur inconnue

La sauvegarde n&apos;a pas pu être enregistrée. Le fichier %1 n&apos;a pas été modifié.</source>
        <translation>Unknown error

Saving failed. The file %1 was not changed.</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>PV</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Atq.</source>
        <translation>Atk</translation>
    </message>
    <message>
        <source>Déf.</source>
        <translation>Def</translation>
    </message>
    <message>
        <source>Vit.</source>
        <translation>Spd</translation>
    </message>
    <message>
        <source>Atq. Spé</source>
        <translation>Sp. Atk</translation>
    </message>
    <message>
        <source>Déf. Spé</source>
        <translation>Sp. Def</translation>
    </message>
    <message>
        <source>%1 (neutre)</source>
        <translation>%1 (neutral)</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>Japonais</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italien</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Allemand</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Espagnol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>langue inconnue</source>
        <translation>unknown language</translation>
    </message>
    <message>
        <source>Saphir</source>
        <translation>Sapphire</translation>
    </message>
    <message>
        <source>Rubis</source>
        <translation>Ruby</translation>
    </message>
    <message>
        <source>Émeraude</source>
        <translation>Emerald</translation>
    </message>
    <message>
        <source>Rouge Feu</source>
        <translation>FireRed</translation>
    </message>
    <message>
        <source>Vert Feuille</source>
        <translation>LeafGreen</translation>
    </message>
    <message>
        <source>Colosseum/XD</source>
        <translation>Colosseum/XD</translation>
    </message>
    <message>
        <source>jeu inconnu</source>
        <translation>unknown game</translation>
    </message>
    <message>
        <source>Objets normaux</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Objets précieux</source>
        <translation>Key Items</translation>
    </message>
    <message>
        <source>Baies/Fruits</source>
        <translation>Berries</translation>
    </message>
    <message>
        <source>PokéBalls</source>
        <translation>Poké Balls</translation>
    </message>
    <message>
        <source>CTs et CS</source>
        <translation>TMs &amp; HMs</translation>
    </message>
    <message>
        <source>CTs et CS (2)</source>
        <translation>TMs &amp; HMs (2)</translation>
    </message>
    <message>
        <source>CTs et CS (3)</source>
        <translation>TMs &amp; HMs (3)</translation>
    </message>
    <message>
        <source>Objets du PC</source>
        <translation>PC Items</translation>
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
        <source>- Aucun -</source>
        <translation>- None -</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Hyper</source>
        <translation>Hyper</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
</context>
<context>
    <name>WorkFile</name>
    <message>
        <source>Les modifications n&apos;ont pas pu être mises à l&apos;abri dans %1 (disque plein&#xa0;?)&#xa0;: elles restent en mémoire, enregistrez-les dès que possible.</source>
        <translation>The changes could not be backed up to %1 (disk full?): they remain in memory; save them as soon as possible.</translation>
    </message>
    <message>
        <source>Le fichier de récupération ne peut pas être lu.</source>
        <translation>The recovery file cannot be read.</translation>
    </message>
</context>
<context>
    <name>WorkFolder</name>
    <message>
        <source>Aucun dossier de données n&apos;est disponible pour cet utilisateur.</source>
        <translation>No data folder is available for this user.</translation>
    </message>
    <message>
        <source>le dossier n&apos;a pas pu être créé</source>
        <translation>the folder could not be created</translation>
    </message>
    <message>
        <source>La copie de secours %1 n&apos;a pas pu être faite&#xa0;: %2.</source>
        <translation>The backup copy %1 could not be made: %2.</translation>
    </message>
    <message>
        <source>la sauvegarde actuelle ne peut pas être lue</source>
        <translation>the current save cannot be read</translation>
    </message>
    <message>
        <source>un dossier porte ce nom</source>
        <translation>a folder has this name</translation>
    </message>
    <message>
        <source>le fichier ne peut pas être créé</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>disque plein</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>disque plein ou accès refusé</source>
        <translation>disk full or access denied</translation>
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
    <name>orvelink::Binder</name>
    <message>
        <source>Double-cliquez ou cliquez sur &quot;...&quot; pour changer le nom.</source>
        <translation>Double-click or click &quot;...&quot; to change the name.</translation>
    </message>
    <message>
        <source>Une sauvegarde du jeu ne garde pas cette valeur&#xa0;: seul le jeu en marche la tient.
Ouvrez un état pour la changer.</source>
        <translation>A game save does not keep this value: only the running game holds it.
Open a state to change it.</translation>
    </message>
</context>
<context>
    <name>orvelink::ContextHelp</name>
    <message>
        <source>Aide contextuelle (Maj+F1)&#xa0;: cliquez ensuite sur un élément</source>
        <translation>Context help (Shift+F1): then click an item</translation>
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
    <name>orvelink::FileCommands</name>
    <message>
        <source>%1 %p&#xa0;%</source>
        <translation>%1 %p%</translation>
    </message>
    <message>
        <source>Sauvegarde introuvable&#xa0;:
%1

Elle est retirée de la liste des derniers fichiers ouverts.</source>
        <translation>Save not found:
%1

It is removed from the list of recent files.</translation>
    </message>
    <message>
        <source>%1

Supprimer le fichier de récupération&#xa0;?</source>
        <translation>%1

Delete the recovery file?</translation>
    </message>
    <message>
        <source>Récupération des modifications...</source>
        <translation>Recovering the changes...</translation>
    </message>
    <message>
        <source>Ouverture de la sauvegarde...</source>
        <translation>Opening the save...</translation>
    </message>
    <message>
        <source>Avertissement&#xa0;:

Bien que cette sauvegarde soit valide, la langue du jeu semble inconnue de cet éditeur. Néanmoins, ce dernier va tout de même tenter de la charger.

L&apos;auteur ne pourra être tenu pour responsable en cas de problèmes...</source>
        <translation>Warning:

Although this save is valid, the game&apos;s language seems unknown to this editor. It will try to load it all the same.

The author cannot be held responsible for any problems...</translation>
    </message>
    <message>
        <source>Enregistrement de la sauvegarde...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>%1

Enregistrer quand même, sans copie de secours&#xa0;?</source>
        <translation>%1

Save anyway, without a backup copy?</translation>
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
    <name>orvelink::Session</name>
    <message>
        <source>Orvelink Editor est déjà ouvert.

Une autre copie du programme utilise le fichier de travail
%1
Fermez-la avant d&apos;en ouvrir une nouvelle.</source>
        <translation>Orvelink Editor is already open.

Another copy of the program is using the work file
%1
Close it before opening a new one.</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>erreur inconnue</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Orvelink Editor ne peut pas démarrer.

Le dossier de travail
%1
ne peut pas recevoir le fichier de travail&#xa0;: %2.</source>
        <translation>Orvelink Editor cannot start.

The work folder
%1
cannot hold the work file: %2.</translation>
    </message>
    <message>
        <source>Sauvegarde introuvable&#xa0;:
%1</source>
        <translation>Save not found:
%1</translation>
    </message>
    <message>
        <source>Les modifications non enregistrées ne peuvent pas être récupérées&#xa0;: le fichier %1 contient maintenant un autre jeu.</source>
        <translation>The unsaved changes cannot be recovered: the file %1 now holds another game.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;existe plus&#xa0;: ses modifications non enregistrées ne peuvent pas être récupérées.</source>
        <translation>The file %1 no longer exists: its unsaved changes cannot be recovered.</translation>
    </message>
    <message>
        <source>Le fichier de récupération ne peut pas être lu.</source>
        <translation>The recovery file cannot be read.</translation>
    </message>
    <message>
        <source>Enregistrement impossible&#xa0;!
%1 est un fichier de travail de l&apos;éditeur, pas une sauvegarde&#xa0;: choisissez un autre nom.</source>
        <translation>Cannot save!
%1 is a work file of the editor, not a save: choose another name.</translation>
    </message>
    <message>
        <source>Pokémon Saphir</source>
        <translation>Pokémon Sapphire</translation>
    </message>
    <message>
        <source>Pokémon Rubis</source>
        <translation>Pokémon Ruby</translation>
    </message>
    <message>
        <source>version japonaise</source>
        <translation>Japanese version</translation>
    </message>
    <message>
        <source>version anglaise</source>
        <translation>English version</translation>
    </message>
    <message>
        <source>version française</source>
        <translation>French version</translation>
    </message>
    <message>
        <source>version allemande</source>
        <translation>German version</translation>
    </message>
    <message>
        <source>version italienne</source>
        <translation>Italian version</translation>
    </message>
    <message>
        <source>version espagnole</source>
        <translation>Spanish version</translation>
    </message>
    <message>
        <source>état VBA-M</source>
        <translation>VBA-M state</translation>
    </message>
    <message>
        <source>état mGBA</source>
        <translation>mGBA state</translation>
    </message>
    <message>
        <source>état RetroArch, cœur %1</source>
        <translation>RetroArch state, %1 core</translation>
    </message>
    <message>
        <source>sauvegarde du jeu (jeu et langue d&apos;après vos Pokémon)</source>
        <translation>game save (game and language from your Pokémon)</translation>
    </message>
    <message>
        <source>sauvegarde du jeu (jeu et langue inconnus&#xa0;: Rubis, alphabet occidental)</source>
        <translation>game save (game and language unknown: Ruby, Western alphabet)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2 · %3</source>
        <translation>%1, %2 · %3</translation>
    </message>
    <message>
        <source> Le fichier %1 n&apos;a pas été modifié.</source>
        <translation> The file %1 was not changed.</translation>
    </message>
</context>
<context>
    <name>orvelink::SpinEdit</name>
    <message>
        <source>%1
Valeurs acceptées&#xa0;: de %2 à %3.</source>
        <translation>%1
Accepted values: %2 to %3.</translation>
    </message>
</context>
<context>
    <name>orvelink::StatusLine</name>
    <message>
        <source>Sauvegarde enregistrée à %1</source>
        <translation>Saved at %1</translation>
    </message>
    <message>
        <source>Ouvrez un état ou une sauvegarde du jeu (Ctrl+O), ou déposez le fichier sur la fenêtre</source>
        <translation>Open a state or a game save (Ctrl+O), or drop the file on the window</translation>
    </message>
</context>
<context>
    <name>orvelink::TCredits</name>
    <message>
        <source>- Le dresseur anonyme qui a percé le secret de Barpau
	=&gt; pour la formule des cases de la Route 119 et ses codes de triche.

- Les chercheurs de la communauté des fans
	=&gt; pour leurs documents sur Spinda et la Puissance Cachée.

- Nos deux testeurs des premières versions
	=&gt; pour leur patience et leurs rapports de bugs.

- Les sociétés qui ont développé les jeux Pokémon
	=&gt; et le créateur de la série, sans qui il n&apos;y aurait rien à éditer&#xa0;!

- Les visiteurs du site d&apos;Orvelink
	=&gt; et les membres de son salon de discussion, pour leurs idées.

- Et vous, qui utilisez cet éditeur&#xa0;!
	=&gt; Merci de votre confiance.

			L&apos;équipe Orvelink</source>
        <translation>- The anonymous trainer who cracked the secret of Feebas
	=&gt; for the Route 119 tile formula and its cheat codes.

- The researchers of the fan community
	=&gt; for their papers on Spinda and Hidden Power.

- Our two testers of the first versions
	=&gt; for their patience and their bug reports.

- The companies that made the Pokémon games
	=&gt; and the creator of the series, without whom there would be nothing to edit!

- The visitors of the Orvelink site
	=&gt; and the members of its chat room, for their ideas.

- And you, who use this editor!
	=&gt; Thank you for your trust.

			The Orvelink team</translation>
    </message>
    <message>
        <source>Ceux sans qui cet éditeur ne serait pas...</source>
        <translation>Those without whom this editor would not be...</translation>
    </message>
    <message>
        <source>Je tiens à remercier tout particulièrement&#xa0;:</source>
        <translation>Special thanks to:</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>orvelink::TForm1</name>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Édition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Aid&amp;e</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistrer &amp;Sous...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Dernière version</source>
        <translation>&amp;Last Saved Version</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Assistant d&apos;&amp;Édition</source>
        <translation>&amp;Editing Assistant</translation>
    </message>
    <message>
        <source>&amp;À propos...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Crédits</source>
        <translation>&amp;Credits</translation>
    </message>
    <message>
        <source>Ouvre un état d&apos;émulateur (VBA-M, mGBA, RetroArch, Delta) ou la sauvegarde du jeu (.sav, .srm)</source>
        <translation>Opens an emulator state (VBA-M, mGBA, RetroArch, Delta) or the game&apos;s save (.sav, .srm)</translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Personnage</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Inventaire</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Pokémon</source>
        <translation>Pokémon</translation>
    </message>
    <message>
        <source>Boîtes PC</source>
        <translation>PC Boxes</translation>
    </message>
    <message>
        <source>Pokédex</source>
        <translation>Pokédex</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Extras (2) &amp;&amp; Décos</source>
        <translation>Extras (2) &amp;&amp; Decor</translation>
    </message>
    <message>
        <source>Dresseurs</source>
        <translation>Trainers</translation>
    </message>
    <message>
        <source>Barpau</source>
        <translation>Feebas</translation>
    </message>
    <message>
        <source>Pension</source>
        <translation>Day Care</translation>
    </message>
    <message>
        <source>Pokéblocs</source>
        <translation>Pokéblocks</translation>
    </message>
    <message>
        <source>&amp;Panthéon (absent d&apos;une sauvegarde d&apos;émulateur)</source>
        <translation>Hall of &amp;Fame (not in an emulator state)</translation>
    </message>
    <message>
        <source>&amp;Panthéon...</source>
        <translation>Hall of &amp;Fame...</translation>
    </message>
    <message>
        <source>Le Panthéon n&apos;est gardé que dans la sauvegarde du jeu (.sav), pas dans la mémoire qu&apos;une sauvegarde d&apos;émulateur enregistre.</source>
        <translation>The Hall of Fame is kept only in the game&apos;s save (.sav), not in the memory an emulator state records.</translation>
    </message>
    <message>
        <source>Les équipes entrées au Panthéon, la plus récente d&apos;abord.</source>
        <translation>The teams entered in the Hall of Fame, newest first.</translation>
    </message>
    <message>
        <source>Ouvrez une sauvegarde du jeu (.sav) pour voir son Panthéon.</source>
        <translation>Open a game save (.sav) to see its Hall of Fame.</translation>
    </message>
    <message>
        <source>Langue&#xa0;: %1</source>
        <translation>Language: %1</translation>
    </message>
</context>
<context>
    <name>orvelink::TForm2</name>
    <message>
        <source>À propos de cet éditeur...</source>
        <translation>About this editor...</translation>
    </message>
    <message>
        <source>Éditeur de sauvegardes Rubis et Saphir,
par l&apos;équipe Orvelink</source>
        <translation>Ruby and Sapphire save editor,
by the Orvelink team</translation>
    </message>
    <message>
        <source>Version %1 - © 2026 l&apos;équipe Orvelink</source>
        <translation>Version %1 - © 2026 the Orvelink team</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>orvelink::TPantheon</name>
    <message>
        <source>Panthéon</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <source>Équipe / Pokémon</source>
        <translation>Team / Pokémon</translation>
    </message>
    <message>
        <source>Surnom</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>ID dresseur</source>
        <translation>Trainer ID</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Une équipe est entrée au Panthéon.</source>
        <translation>One team has entered the Hall of Fame.</translation>
    </message>
    <message>
        <source>%1 équipes sont entrées au Panthéon, la plus récente d&apos;abord.</source>
        <translation>%1 teams have entered the Hall of Fame, newest first.</translation>
    </message>
    <message>
        <source>Équipe n°&#xa0;%1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>espèce %1 inconnue</source>
        <translation>unknown species %1</translation>
    </message>
</context>
<context>
    <name>orvelink::TPkWiz</name>
    <message>
        <source>Bonjour, jeune dresseur&#xa0;!
Je suis le Professeur Vire, je connais tout sur tout en matière de Pokémon&#xa0;!

Je suis là pour vous aider et vous guider dans l&apos;édition de sauvegardes.

Que souhaitez-vous faire&#xa0;?</source>
        <translation>Hello, young trainer!
I am Professor Vire, and I know all there is to know about Pokémon!

I am here to help you and guide you in editing saves.

What would you like to do?</translation>
    </message>
    <message>
        <source>Pour obtenir de l&apos;aide sur un élément, cliquez sur le point d&apos;interrogation (&quot;?&quot;) en haut à droite de la fenêtre principale, puis cliquez sur l&apos;élément qui vous pose problème.

Je vous indiquerai à quoi il sert et comment l&apos;utiliser.
Note&#xa0;: vous pouvez utiliser le &quot;?&quot; depuis n&apos;importe où.</source>
        <translation>For help on an item, click the question mark (&quot;?&quot;) at the top right of the main window, then click the item you need help with.

I will tell you what it is for and how to use it.
Note: you can use the &quot;?&quot; from anywhere.</translation>
    </message>
    <message>
        <source>Il n&apos;y a aucune aide à propos de cet élément, désolé...

Vérifiez néanmoins que vous disposez de la toute dernière version de l&apos;éditeur. Merci.</source>
        <translation>There is no help about this item, sorry...

Please check all the same that you have the very latest version of the editor. Thank you.</translation>
    </message>
    <message>
        <source>Aucune aide n&apos;a été trouvée pour cet élément.

Vérifiez que votre fichier d&apos;aide &quot;%1&quot; est bien celui de cette version de l&apos;éditeur.</source>
        <translation>No help was found for this item.

Check that your help file &quot;%1&quot; is the one of this version of the editor.</translation>
    </message>
    <message>
        <source>Aucune aide n&apos;a été trouvée pour cet élément.

Rendez-vous sur le site de l&apos;éditeur, %1, pour vous assurer que votre fichier d&apos;aide &quot;%2&quot; est bien la dernière version.</source>
        <translation>No help was found for this item.

Visit the editor&apos;s site, %1, to make sure that your help file &quot;%2&quot; is the latest version.</translation>
    </message>
    <message>
        <source>Assistant d&apos;Édition</source>
        <translation>Editing Assistant</translation>
    </message>
    <message>
        <source>À l&apos;aide&#xa0;! (Entrée)</source>
        <translation>Help! (Enter)</translation>
    </message>
    <message>
        <source>Fermer (Échap)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Impossible de trouver &quot;%1&quot;
Réinstallez l&apos;éditeur pour corriger cela.</source>
        <translation>Cannot find &quot;%1&quot;
Reinstall the editor to fix this.</translation>
    </message>
    <message>
        <source>Impossible de lire &quot;%1&quot;&#xa0;:
%2
Réinstallez l&apos;éditeur pour corriger cela.</source>
        <translation>Cannot read &quot;%1&quot;:
%2
Reinstall the editor to fix this.</translation>
    </message>
</context>
<context>
    <name>orvelink::TPreview</name>
    <message>
        <source>Aperçu</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Voici à quoi ressemblera votre Pokémon&#xa0;:</source>
        <translation>This is how your Pokémon will look:</translation>
    </message>
    <message>
        <source>Note&#xa0;: les shinys sont de couleur normale ici.</source>
        <translation>Note: shiny Pokémon show their normal colours here.</translation>
    </message>
    <message>
        <source>Changez la nature ou le sexe du Pokémon pour changer les taches.</source>
        <translation>Change the Pokémon&apos;s nature or gender to change its spots.</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Une image ne peut être modifiée que si elle contient un bitmap</source>
        <translation>A picture can be changed only if it holds a bitmap</translation>
    </message>
</context>
<context>
    <name>orvelink::TSpRibbons</name>
    <message>
        <source>Rubans spéciaux - choix du texte</source>
        <translation>Special ribbons - choose the text</translation>
    </message>
    <message>
        <source>Merci d&apos;indiquer la description qui sera affichée pour ce ruban spécial. Par défaut, il n&apos;y a aucune description. Si vous quittez cette fenêtre sans entrer de description, la dernière description du ruban est utilisée.</source>
        <translation>Please choose the description shown for this special ribbon. By default there is none. If you leave this window without choosing one, the ribbon keeps its last description.</translation>
    </message>
    <message>
        <source>Desc.&#xa0;:</source>
        <translation>Desc.:</translation>
    </message>
    <message>
        <source>&amp;Appliquer</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Ruban spécial n°&#xa0;%1 sur 7 - choix du texte</source>
        <translation>Special ribbon %1 of 7 - choose the text</translation>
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
        <translation>Click the button marked &quot;...&quot; to change your name. You can include &quot;tags&quot; (available tags: &lt;male&gt; &lt;female&gt; &lt;pk&gt; &lt;mn&gt; &lt;po&gt; &lt;ke&gt; &lt;bk1&gt; &lt;bk2&gt; &lt;bk3&gt; &lt;&quot;1&gt; &lt;&quot;2&gt; &lt;&apos;1&gt; &lt;&apos;2&gt; &lt;...&gt; &lt;!&gt; &lt;?&gt;)</translation>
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
<context>
    <name>orvelink::UndoCommands</name>
    <message>
        <source>&amp;Annuler&#xa0;: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rétablir&#xa0;: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Annulé&#xa0;: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Rétabli&#xa0;: %1</source>
        <translation>Redone: %1</translation>
    </message>
</context>
</TS>
