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
</TS>
