<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>Controls</name>
    <message>
        <source>modification</source>
        <translation>edit</translation>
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
    <name>RibbonDescriptions</name>
    <message>
        <source>TOURNOI REGIONAL 2003, RUBAN MAITRE</source>
        <translation>2003 REGIONAL TOURNEY, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI NATIONAL 2003, RUBAN MAITRE</source>
        <translation>2003 NATIONAL TOURNEY, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>COUPE GLOBALE 2003, RUBAN MAITRE</source>
        <translation>2003 GLOBAL CUP, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI REGIONAL 2003, RUBAN 2è place</source>
        <translation>2003 REGIONAL TOURNEY, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI NATIONAL 2003, RUBAN 2è place</source>
        <translation>2003 NATIONAL TOURNEY, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>COUPE GLOBALE 2003, RUBAN 2è place</source>
        <translation>2003 GLOBAL CUP, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI REGIONAL 2003, RUBAN demi-finaliste</source>
        <translation>2003 REGIONAL TOURNEY, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI NATIONAL 2003, RUBAN demi-finaliste</source>
        <translation>2003 NATIONAL TOURNEY, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>COUPE GLOBALE 2003, RUBAN demi-finaliste</source>
        <translation>2003 GLOBAL CUP, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI REGIONAL 2004, RUBAN MAITRE</source>
        <translation>2004 REGIONAL TOURNEY, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI NATIONAL 2004, RUBAN MAITRE</source>
        <translation>2004 NATIONAL TOURNEY, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>COUPE GLOBALE 2004, RUBAN MAITRE</source>
        <translation>2004 GLOBAL CUP, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI REGIONAL 2004, RUBAN 2è place</source>
        <translation>2004 REGIONAL TOURNEY, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI NATIONAL 2004, RUBAN 2è place</source>
        <translation>2004 NATIONAL TOURNEY, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>COUPE GLOBALE 2004, RUBAN 2è place</source>
        <translation>2004 GLOBAL CUP, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI REGIONAL 2004, RUBAN demi-finaliste</source>
        <translation>2004 REGIONAL TOURNEY, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI NATIONAL 2004, RUBAN demi-finaliste</source>
        <translation>2004 NATIONAL TOURNEY, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>COUPE GLOBALE 2004, RUBAN demi-finaliste</source>
        <translation>2004 GLOBAL CUP, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI REGIONAL 2005, RUBAN MAITRE</source>
        <translation>2005 REGIONAL TOURNEY, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI NATIONAL 2005, RUBAN MAITRE</source>
        <translation>2005 NATIONAL TOURNEY, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>COUPE GLOBALE 2005, RUBAN MAITRE</source>
        <translation>2005 GLOBAL CUP, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI REGIONAL 2005, RUBAN 2è place</source>
        <translation>2005 REGIONAL TOURNEY, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI NATIONAL 2005, RUBAN 2è place</source>
        <translation>2005 NATIONAL TOURNEY, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>COUPE GLOBALE 2005, RUBAN 2è place</source>
        <translation>2005 GLOBAL CUP, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI REGIONAL 2005, RUBAN demi-finaliste</source>
        <translation>2005 REGIONAL TOURNEY, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>TOURNOI NATIONAL 2005, RUBAN demi-finaliste</source>
        <translation>2005 NATIONAL TOURNEY, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>COUPE GLOBALE 2005, RUBAN demi-finaliste</source>
        <translation>2005 GLOBAL CUP, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>COUPE COMBAT POKéMON, RUBAN MAITRE</source>
        <translation>POKéMON BATTLE CUP, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>COUPE COMBAT POKéMON, RUBAN 2è place</source>
        <translation>POKéMON BATTLE CUP, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>COUPE COMBAT POKéMON, RUBAN demi-finaliste</source>
        <translation>POKéMON BATTLE CUP, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>COUPE COMBAT POKéMON, RUBAN de participation</source>
        <translation>POKéMON BATTLE CUP, Participation RIBBON</translation>
    </message>
    <message>
        <source>LIGUE POKéMON, RUBAN MAITRE</source>
        <translation>POKéMON LEAGUE, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>LIGUE POKéMON, RUBAN 2è place</source>
        <translation>POKéMON LEAGUE, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>LIGUE POKéMON, RUBAN demi-finaliste</source>
        <translation>POKéMON LEAGUE, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>LIGUE POKéMON, RUBAN de participation</source>
        <translation>POKéMON LEAGUE, Participation RIBBON</translation>
    </message>
    <message>
        <source>COUPE ADVANCE, RUBAN MAITRE</source>
        <translation>ADVANCE CUP, CHAMPION RIBBON</translation>
    </message>
    <message>
        <source>COUPE ADVANCE, RUBAN 2è place</source>
        <translation>ADVANCE CUP, Runner-up RIBBON</translation>
    </message>
    <message>
        <source>COUPE ADVANCE, RUBAN demi-finaliste</source>
        <translation>ADVANCE CUP, Semifinalist RIBBON</translation>
    </message>
    <message>
        <source>COUPE ADVANCE, RUBAN de participation</source>
        <translation>ADVANCE CUP, Participation RIBBON</translation>
    </message>
    <message>
        <source>Tournoi POKéMON, RUBAN de participation</source>
        <translation>POKéMON Tournament, Participation RIBBON</translation>
    </message>
    <message>
        <source>Evènement POKéMON, RUBAN de participation</source>
        <translation>POKéMON Event, Participation RIBBON</translation>
    </message>
    <message>
        <source>Festival POKéMON, RUBAN de participation</source>
        <translation>POKéMON Festival, Participation RIBBON</translation>
    </message>
    <message>
        <source>RUBAN commémoratif pour avoir tout réussi.</source>
        <translation>Difficulty-clearing, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>RUBAN pour le triomphe face aux difficultés.</source>
        <translation>RIBBON awarded for clearing all difficulties.</translation>
    </message>
    <message>
        <source>100 victoires à la suite</source>
        <translation>100-straight Win, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>Succès TOUR OBSCURE</source>
        <translation>DARKNESS TOWER Clear, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>Succès TOUR ROUGE</source>
        <translation>RED TOWER Clear, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>Succès TOUR FER NOIR</source>
        <translation>BLACKIRON TOWER Clear, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>Succès TOUR FINALE</source>
        <translation>FINAL TOWER Clear, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>A contribué à la légende</source>
        <translation>Legend-making, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>CENTRE POKéMON TOKYO</source>
        <translation>POKéMON CENTER TOKYO, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>CENTRE POKéMON OSAKA</source>
        <translation>POKéMON CENTER OSAKA, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>CENTRE POKéMON NAGOYA</source>
        <translation>POKéMON CENTER NAGOYA, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>CENTRE POKéMON NY</source>
        <translation>POKéMON CENTER NY, Commemorative RIBBON</translation>
    </message>
    <message>
        <source>RUBAN vacances d&apos;été</source>
        <translation>Summer Holidays RIBBON</translation>
    </message>
    <message>
        <source>RUBAN vacances d&apos;hiver</source>
        <translation>Winter Holidays RIBBON</translation>
    </message>
    <message>
        <source>RUBAN vac. de printemps</source>
        <translation>Spring Holidays RIBBON</translation>
    </message>
    <message>
        <source>RUBAN feuilles persist.</source>
        <translation>Evergreen RIBBON</translation>
    </message>
    <message>
        <source>RUBAN vac. spéciales</source>
        <translation>Special Holiday RIBBON</translation>
    </message>
    <message>
        <source>RUBAN travailleur</source>
        <translation>Hard Worker RIBBON</translation>
    </message>
    <message>
        <source>RUBAN amitié</source>
        <translation>Lots of Friends RIBBON</translation>
    </message>
    <message>
        <source>RUBAN énergie</source>
        <translation>Full of Energy RIBBON</translation>
    </message>
    <message>
        <source>RUBAN souvenir pour un POKéMON bien-aimé.</source>
        <translation>A commemorative RIBBON for a loved POKéMON.</translation>
    </message>
    <message>
        <source>RUBAN qui montre l&apos;amour porté à un POKéMON.</source>
        <translation>RIBBON that shows love for POKéMON.</translation>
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
        <source>--- Aucune description ---</source>
        <translation>--- No description ---</translation>
    </message>
    <message>
        <source>Ruban spécial n°&#xa0;%1 sur 7 - choix du texte</source>
        <translation>Special ribbon %1 of 7 - choose the text</translation>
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
