// Game vocabulary: French names and per-species data, indexed by the game's own numbers.

#include "core/data/VocabularyTables.h"

#include <QtGlobal>

namespace orvelink::tables {

// The tables keep their hand layout: several names a line, one species a line.
// clang-format off

const std::array<const char *, 387> kSpeciesNames = {
    "Aucun", "Bulbizarre", "Herbizarre", "Florizarre", "Salamèche", "Reptincel",
    "Dracaufeu", "Carapuce", "Carabaffe", "Tortank", "Chenipan", "Chrysacier",
    "Papilusion", "Aspicot", "Coconfort", "Dardargnan", "Roucool", "Roucoups",
    "Roucarnage", "Rattata", "Rattatac", "Piafabec", "Rapasdepic", "Abo",
    "Arbok", "Pikachu", "Raichu", "Sabelette", "Sablaireau", "Nidoran F",
    "Nidorina", "Nidoqueen", "Nidoran M", "Nidorino", "Nidoking", "Mélofée",
    "Mélodelfe", "Goupix", "Feunard", "Rondoudou", "Grodoudou", "Nosferapti",
    "Nosferalto", "Mystherbe", "Ortide", "Rafflesia", "Paras", "Parasect",
    "Mimitoss", "Aeromite", "Taupiqueur", "Triopikeur", "Miaouss", "Persian",
    "Psykokwak", "Akwakwak", "Ferosinge", "Colossinge", "Caninos", "Arcanin",
    "Ptitard", "Tétarte", "Tartard", "Abra", "Kadabra", "Alakazam",
    "Machoc", "Machopeur", "Mackogneur", "Chétiflor", "Boustiflor", "Empiflor",
    "Tentacool", "Tentacruel", "Racaillou", "Gravalanch", "Grolem", "Ponyta",
    "Galopa", "Ramolosse", "Flagadoss", "Magnéti", "Magnéton", "Canarticho",
    "Doduo", "Dodrio", "Otaria", "Lamentine", "Tadmorv", "Grotadmorv",
    "Kokiyas", "Crustabri", "Fantominus", "Spectrum", "Ectoplasma", "Onix",
    "Soporifik", "Hypnomade", "Krabby", "Krabboss", "Voltorbe", "Electrode",
    "Noeunoeuf", "Noadkoko", "Osselait", "Ossatueur", "Kicklee", "Tygnon",
    "Excelangue", "Smogo", "Smogogo", "Rhinocorne", "Rhinoféros", "Leveinard",
    "Saquedeneu", "Kangourex", "Hypotrempe", "Hypocéan", "Poissirène", "Poissoroy",
    "Stari", "Staross", "Mr. Mime", "Insécateur", "Lippoutou", "Elektek",
    "Magmar", "Scarabrute", "Tauros", "Magicarpe", "Léviathor", "Lokhlass",
    "Métamorph", "Evoli", "Aquali", "Voltali", "Pyroli", "Porygon",
    "Amonita", "Amonistar", "Kabuto", "Kabutops", "Ptéra", "Ronflex",
    "Artikodin", "Electhor", "Sulfura", "Minidraco", "Draco", "Dracolosse",
    "Mewtwo", "Mew", "Germignon", "Macronium", "Méganium", "Héricendre",
    "Feurisson", "Typhlosion", "Kaiminus", "Crocrodil", "Aligatueur", "Fouinette",
    "Fouinard", "Hoot-hoot", "Noarfang", "Coxy", "Coxyclaque", "Mimigal",
    "Migalos", "Nostenfer", "Loupio", "Lanturn", "Pichu", "Mélo",
    "Toudoudou", "Togepi", "Togetic", "Natu", "Xatu", "Wattouat",
    "Lainergie", "Pharamp", "Joliflor", "Marill", "Azumarill", "Simularbre",
    "Tarpaud", "Granivol", "Floravol", "Cotovol", "Capumain", "Tournegrin",
    "Héliatronc", "Yanma", "Axoloto", "Maraiste", "Mentali", "Noctali",
    "Cornèbre", "Roigada", "Feuforêve", "Zarbi", "Qulbutoke", "Girafarig",
    "Pomdepic", "Foretress", "Insolourdo", "Scorplane", "Steelix", "Snubbull",
    "Granbull", "Qwilfish", "Cizayox", "Caratroc", "Scarhino", "Farfurêt",
    "Teddiursa", "Ursaring", "Limagma", "Volcaropod", "Marcacrin", "Cochignon",
    "Corayon", "Remoraid", "Octillery", "Cadoizo", "Démanta", "Airmure",
    "Malosse", "Démolosse", "Hyporoi", "Phanpy", "Donphan", "Porygon 2",
    "Cerfrousse", "Queulorior", "Débuguant", "Kapoera", "Lippouti", "Elekid",
    "Magby", "Ecremeuh", "Leuphorie", "Raikou", "Entei", "Suicune",
    "Embrylex", "Ymphect", "Tyranocif", "Lugia", "Ho-oh", "Célébi",
    "Arcko", "Massko", "Jungko", "Poussifeu", "Galifeu", "Brasegali",
    "Gobou", "Flobio", "Laggron", "Medhyèna", "Grahyèna", "Zigzaton",
    "Linéon", "Chenipotte", "Armulys", "Charmillon", "Blindalys", "Papinox",
    "Nénupiot", "Lombre", "Ludicolo", "Grainipiot", "Pifeuil", "Tengalice",
    "Nirondelle", "Heledelle", "Goëlise", "Bekipan", "Tarsal", "Kirlia",
    "Gardevoir", "Arakdo", "Maskadra", "Balignon", "Chapignon", "Parecool",
    "Vigoroth", "Monaflemit", "Ningale", "Ninjask", "Munja", "Chuchmur",
    "Ramboum", "Brouhabam", "Makuhita", "Hariyama", "Azurill", "Tarinor",
    "Skitty", "Delcatty", "Ténèfix", "Mysdibule", "Galekid", "Galegon",
    "Galeking", "Méditikka", "Charmina", "Dynavolt", "Elecsprint", "Posipi",
    "Négapi", "Muciole", "Lumivole", "Rosélia", "Gloupti", "Avaltou",
    "Carvanha", "Sharpédo", "Wailmer", "Wailord", "Chamallot", "Camerupt",
    "Chartor", "Spoink", "Groret", "Spinda", "Kraknoix", "Vibrannif",
    "Libegon", "Cacnéa", "Cacturne", "Tylton", "Altaria", "Mangriff",
    "Sévipère", "Séléroc", "Solaroc", "Barloche", "Barbicha", "Ecrapince",
    "Colhomar", "Balbuto", "Kaorine", "Lilia", "Vacylis", "Anorith",
    "Armaldo", "Barpau", "Milobellus", "Morphéo", "Keckleon", "Polichombr",
    "Branette", "Skelenox", "Téraclope", "Tropius", "Eoko", "Absol",
    "Okéoké", "Salgamin", "Oniglali", "Obalie", "Phogleur", "Kaimorse",
    "Coquiperl", "Serpang", "Rosabyss", "Relicanth", "Lovdisc", "Draby",
    "Drakhaus", "Drattak", "Terhal", "Métang", "Métalosse", "Regirock",
    "Regice", "Registeel", "Latias", "Latios", "Kyogre", "Groudon",
    "Rayquaza", "Jirachi", "Déoxys",
};

const std::array<const char *, 347> kItemNames = {
    "- Aucun -", "Master Ball", "Hyper Ball", "Super Ball", "Poké Ball", "Safari Ball",
    "Filet Ball", "Scuba Ball", "Faiblo Ball", "Bis Ball", "Chrono Ball", "Luxe Ball",
    "Honor Ball", "Potion", "Antidote", "Anti-Brûle", "Antigel", "Réveil",
    "Anti-Para", "Guérison", "Potion Max", "Hyper Potion", "Super Potion", "Total Soin",
    "Rappel", "Rappel Max", "Eau Fraîche", "Soda Cool", "Limonade", "Lait Meumeu",
    "Poudrénergie", "Racinénergie", "Poudre Soin", "Herbe Rappel", "Huile", "Huile Max",
    "Elixir", "Max Elixir", "Lava Cookie", "Flûte Bleue", "Flûte Jaune", "Flûte Rouge",
    "Flûte Noire", "Flûteblanche", "Jus de Baie", "Cendresacrée", "Sel Tréfonds", "Tréfonds",
    "Tesson Rouge", "Tesson Bleu", "Tesson Jaune", "Tesson Vert", "?\?\?", "?\?\?",
    "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?",
    "?\?\?", "?\?\?", "?\?\?", "PV Plus", "Protéine", "Fer",
    "Carbone", "Calcium", "Super Bonbon", "PP Plus", "Zinc", "PP Max",
    "?\?\?", "Défense Spé.", "Muscle +", "Attaque +", "Défense +", "Vitesse +",
    "Précision +", "Spécial +", "Poképoupée", "Queue Skitty", "?\?\?", "Superepousse",
    "Max Repousse", "Corde Sortie", "Repousse", "?\?\?", "?\?\?", "?\?\?",
    "?\?\?", "?\?\?", "?\?\?", "Pierresoleil", "Pierre Lune", "Pierre Feu",
    "Pierrefoudre", "Pierre Eau", "Pierreplante", "?\?\?", "?\?\?", "?\?\?",
    "?\?\?", "Petit Champi", "Gros Champi", "?\?\?", "Perle", "Grande Perle",
    "Pouss.Etoile", "Morc. Etoile", "Pépite", "Ecaillecoeur", "?\?\?", "?\?\?",
    "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?",
    "?\?\?", "Lettre Oranj", "Lettre Port", "Lettre Brill", "Lettre Méca", "Lettre Bois",
    "Lettre Vague", "Lettre Bulle", "Lettre Ombre", "Lettre Tropi", "Lettre Songe", "Lettre Cool",
    "Lettre Rétro", "Baie Ceriz", "Baie Maron", "Baie Pêcha", "Baie Fraive", "Baie Willia",
    "Baie Mepo", "Baie Oran", "Baie Kika", "Baie Prine", "Baie Sitrus", "Baie Figuy",
    "Baie Kiwi", "Baie Mago", "Baie Gowav", "Baie Papaya", "Baie Framby", "Baie Remû",
    "Baie Nanab", "Baie Repoi", "Baie Nanana", "Baie Grena", "Baie Alga", "Baie Qualot",
    "Baie Lonme", "Baie Résin", "Baie Tomato", "Baie Sïam", "Baie Mangou", "Baie Rabuta",
    "Baie Tronci", "Baie Kiwan", "Baie Palma", "Baie Stekpa", "Baie Durin", "Baie Myrte",
    "Baie Lichii", "Baie Lingan", "Baie Sailak", "Baie Pitaye", "Baie Abriko", "Baie Lansat",
    "Baie Frista", "Baie Enigma", "?\?\?", "?\?\?", "?\?\?", "Poudreclaire",
    "Herbeblanche", "Brac. Macho", "Multi Exp", "Vive Griffe", "Grelot Zen", "Herbe Mental",
    "Band. Choix", "Roche Royale", "Poudre Arg.", "Pièce Rune", "Rune Purif.", "Rosée Ame",
    "Dent Océan", "Ecaillocéan", "Boule Fumée", "Pierre Stase", "Bandeau", "Oeuf Chance",
    "Lentilscope", "Peau Métal", "Restes", "Ecailldraco", "Ballelumière", "Sable Doux",
    "Pierre Dure", "Grain Miracl", "Lunet.Noires", "Ceint.Noire", "Aimant", "Eau Mystique",
    "Bec Pointu", "Pic Venin", "Glacéternel", "Rune Sort", "Cuillertordu", "Charbon",
    "Croc Dragon", "Mouch. Soie", "Améliorator", "Grelot Coque", "Encens Mer", "Encens Doux",
    "Poing Chance", "Poudre Métal", "Masse Os", "Baton", "?\?\?", "?\?\?",
    "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?",
    "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?",
    "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?",
    "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?", "?\?\?",
    "?\?\?", "?\?\?", "Foul. Rouge", "Foul. Bleu", "Foul. Rose", "Foul. Vert",
    "Foul. Jaune", "Vélo Course", "Boîte Jetons", "Cherch'Objet", "Canne", "Super Canne",
    "Méga Canne", "Passe Bateau", "Passeconcour", "?\?\?", "Seau Wailmer", "Pack Devon",
    "Saca Suie", "Clé Sous-sol", "Vélo Cross", "Boîte PoKéBLOCKs", "Lettre", "Passe Eon",
    "Orbe Rouge", "Orbe Bleu", "Scanner", "Lunet. Sable", "Météorite", "Clé Salle 1",
    "Clé Salle 2", "Clé Salle 4", "Clé Salle 6", "Clé Stockage", "Foss. Racine", "Foss. Griffe",
    "Devon Scope", "CT01: Mitra-Poing", "CT02: Dracogriffe", "CT03: Vibraqua", "CT04: Plénitude", "CT05: Hulerment",
    "CT06: Toxic", "CT07: Grèle", "CT08: Gonflette", "CT09: Balle Graine", "CT10: Puis. Cachée", "CT11: Zénith",
    "CT12: Provoc", "CT13: Laser Glace", "CT14: Blizzard", "CT15: Ultralaser", "CT16: Mur Lumière", "CT17: Abri",
    "CT18: Danse Pluie", "CT19: Giga-Sangsues", "CT20: Rune Protect", "CT21: Frustration", "CT22: Lance-Soleil", "CT23: Queue de Fer",
    "CT24: Tonnerre", "CT25: Fatal-Foudre", "CT26: Séisme", "CT27: Retour", "CT28: Tunnel", "CT29: Psyko",
    "CT30: Ball d'Ombre", "CT31: Casse-Brique", "CT32: Reflet", "CT33: Protection", "CT34: Onde de Choc", "CT35: Lance-Flamme",
    "CT36: Bomb-Beurk", "CT37: Tempête Sable", "CT38: Déflagration", "CT39: Tomberoche", "CT40: Aéropiqué", "CT41: Tourmente",
    "CT42: Façade", "CT43: Force Cachée", "CT44: Repos", "CT45: Attraction", "CT46: Larcin", "CT47: Ailes d'Acier",
    "CT48: Echange", "CT49: Saisie", "CT50: Surchauffe", "CS01: Coupe", "CS02: Vol", "CS03: Surf",
    "CS04: Force", "CS05: Flash", "CS06: Eclat'Roc", "CS07: Cascade", "CS08: Plongée",
};

const std::array<const char *, 355> kMoveNames = {
    "-- Aucune --", "Ecras'Face", "Poing Karaté", "Torgnolles", "Poing Comète", "Ultimapoing",
    "Jackpot", "Poing de Feu", "Poinglace", "Poing-Eclair", "Griffe", "Force Poigne",
    "Guillotine", "Coupe-Vent", "Danse-Lames", "Coupe", "Tornade", "Cru-Aile",
    "Cyclône", "Vol", "Etreinte", "Souplesse", "Fouet Lianes", "Ecrasement",
    "Double-Pied", "Ultimawashi", "Pied Sauté", "Mawashi Geri", "Jet de Sable", "Coup d'Boule",
    "Koud'Korne", "Furie", "Empal'Korne", "Charge", "Plaquage", "Ligotage",
    "Bélier", "Mania", "Damoclès", "Mimi-Queue", "Dard-Venin", "Double-Dard",
    "Dard-Nuée", "Groz'Yeux", "Morsure", "Rugissement", "Hurlement", "Berceuse",
    "Ultrason", "Sonicboom", "Entrave", "Acide", "Flammèche", "Lance-Flamme",
    "Brûme", "Pistolet à O", "Hydrocanon", "Surf", "Laser-Glace", "Blizzard",
    "Rafale Psy", "Bulles d'O", "Onde Boréale", "Ultralaser", "Picpic", "Bec Vrille",
    "Sacrifice", "Balayage", "Riposte", "Frappe-Atlas", "Force", "Vol-Vie",
    "Méga-Sangsue", "Vampigraine", "Croissance", "Tranch'Herbe", "Lance-Soleil", "Poudre Toxik",
    "Para Spore", "Poudre Dodo", "Danse-Fleur", "Sécrétion", "Draco-Rage", "Danseflamme",
    "Eclair", "Tonnerre", "Cage-Eclair", "Fatal-Foudre", "Jet Pierre", "Séisme",
    "Abîme", "Tunnel", "Toxik", "Choc Mental", "Psyko", "Hypnose",
    "Yoga", "Hâte", "Vive Attaque", "Frénésie", "Téléport", "Ténèbres",
    "Copie", "Grincement", "Reflet", "Soin", "Armure", "Liliput",
    "Brouillard", "Onde Folie", "Repli", "Boul'Armure", "Bouclier", "Mur Lumière",
    "Buée Noire", "Protection", "Puissance", "Patience", "Métronôme", "Mimique",
    "Destruction", "Bomb'Oeuf", "Léchouille", "Purédpois", "Détritus", "Mass d'Os",
    "Déflagration", "Cascade", "Claquoir", "Météores", "Coud'Krane", "Picanon",
    "Constriction", "Amnésie", "Télékinésie", "E-Coque", "Pied Voltige", "Intimidation",
    "Dévorêve", "Gaz Toxik", "Pilonnage", "Vampirisme", "Grobisou", "Piqué",
    "Morphing", "Ecûme", "Uppercut", "Spore", "Flash", "Vague Psy",
    "Trempette", "Acid'Armure", "Pince-Masse", "Explosion", "Combo-Griffe", "Osmerang",
    "Repos", "Eboulement", "Croc de Mort", "Affûtage", "Adaptation", "Triplattaque",
    "Croc Fatal", "Tranche", "Clônage", "Lutte", "Gribouille", "Triple Pieds",
    "Larcin", "Toile", "Lire-Esprit", "Cauchemar", "Roue de Feu", "Ronflement",
    "Malédiction", "Fléau", "Adaptation 2", "Aéroblast", "Spore Coton", "Contre",
    "Dépit", "Poudreuse", "Abri", "Mach Punch", "Grimace", "Feinte",
    "Doux Baiser", "Cognobidon", "Bombe Beurk", "Coud'Boue", "Octazooka", "Picots",
    "Elecanon", "Clairvoyance", "Prlvt Destin", "Requiem", "Vent Glacé", "Détection",
    "Charge-Os", "Vérouillage", "Colère", "Tempèt'Sable", "Giga Sangsue", "Ténacité",
    "Charme", "Roulade", "Faux-Chage", "Vantardise", "Lait à Boire", "Etincelle",
    "Taillade", "Ailes Acier", "Regard Noir", "Attraction", "Blabla Dodo", "Glas de Soin",
    "Retour", "Cadeau", "Frustration", "Rune Protect", "Balance", "Feu Sacré",
    "Ampleur", "Dynamopoing", "Mégacorne", "Dracosouffle", "Relai", "Encore",
    "Poursuite", "Tour Rapide", "Doux Parfum", "Queue de Fer", "Griffe Acier", "Corps Perdu",
    "Aurore", "Synthèse", "Rayon Lune", "Puis. Cachée", "Coup Croix", "Ouragan",
    "Danse Pluie", "Zénith", "Machouille", "Voile Miroir", "Boost", "Vit. Extreme",
    "Pouv. Antique", "Balle d'Ombre", "Préscience", "Eclate-Roc", "Siphon", "Baston",
    "Bluff", "Brouhaha", "Stockage", "Relache", "Avale", "Canicule",
    "Grêle", "Tourmente", "Flatterie", "Feu Folet", "Souvenir", "Façade",
    "Mitra-Poing", "Stimulant", "Par Ici", "Force-Nature", "Chargeur", "Provoc",
    "Coup d'Main", "Tourmagik", "Imitation", "Voeu", "Assistance", "Racines",
    "Surpuissance", "Reflet Magik", "Recyclage", "Vendetta", "Casse-Brique", "Baillement",
    "Sabotage", "Effort", "Eruption", "Echange", "Possessif", "Régénération",
    "Rancune", "Saisie", "Force Cachée", "Plongée", "Cogne", "Camouflage",
    "Lumiqueue", "Lumi-Eclat", "Ball'Brûme", "Danse-Plûme", "Danse-Folle", "Pied Brûleur",
    "Lance-Boue", "Ball'Glace", "Poing Dard", "Paresse", "Mégaphone", "Crochetvenin",
    "Eclategriffe", "Rafale Feu", "Hydroblast", "Poing Météore", "Etonnement", "Ball'Météo",
    "Aromathérapi", "Croco Larme", "Tranch'Air", "Surchauffe", "Flair", "Tomberoche",
    "Vent Argenté", "Strido-Son", "Siffl'Herbe", "Chatouille", "Force Cosmik", "Giclédo",
    "Rayon Signal", "Poing Ombre", "Extrasenseur", "Stratopercut", "Tourbi-Sable", "Glaciation",
    "Ocroupi", "Balle Graine", "Aéropiqué", "Stalagtite", "Mur de Fer", "Barrage",
    "Grondement", "Dracogriffe", "Végé-Attack", "Gonflette", "Rebond", "Tir de Boue",
    "Queue-Poison", "Implore", "Electacle", "Feuillemagik", "Tourniquet", "Plénitude",
    "Lame-Feuille", "Danse Draco", "Boule Roc", "Onde de Choc", "Vibraqua", "Carnareket",
    "Psycho Boost",
};

// Entry j is the game's trainer number (j / 8) * 8 + 7 - j % 8: the flag bytes are read from their
// highest bit, so each run of eight counts down. "Team" names the records of the team fought in
// Sapphire, "Team Adv." those of the team fought in Ruby; a place is where the game fights them.
const std::array<const char *, 696> kTrainerNames = {
    "Sbire Team (Caverne Fondmer, 2)", "Sbire Team (Caverne Fondmer, 1)", "Sbire Team (Planque, 4)", "Sbire Team (Planque, 5)",
    "Sbire Team (Planque, 3)", "Sbire Team (Planque, 1)", "Sbire Team (inutilisé)", "Leader Team (inutilisé)",
    "Sbire Team (inutilisé)", "Sbire Team (Mont Chimnée)", "Sbire Team (inutilisé)", "Sbire Team (inutilisé)",
    "Sbire Team (inutilisé)", "Sbire Team (Clémenti)", "Sbire Team (inutilisé)", "Sbire Team (Caverne Fondmer, 3)",
    "Sbire Team (Mont Mémoria, 1)", "Sbire Team (inutilisé)", "Sbire Team (Poivressel, 2)", "Sbire Team (Poivressel, 1)",
    "Sbire Team (Route 119, 4)", "Sbire Team (Route 119, 3)", "Sbire Team (Route 119, 2)", "Sbire Team (Route 116)",
    "Admin Team (Mont Chimnée)", "Admin Team (Planque)", "Sbire Team (inutilisé)", "Sbire Team (Planque, 6)",
    "Sbire Team (Planque, 2)", "Sbire Team (Route 119, 1)", "Sbire Team (Mont Mémoria, 3)", "Sbire Team (Mont Mémoria, 2)",
    "Aroma Violette", "Aroma Flo", "Aroma Rose (1)", "Aroma Marguerite",
    "Leader Mont Chimnée", "Leader Caverne Fondmer", "Admin Caverne Fondmer", "Admin Route 119",
    "Ruinemaniac Armand (2)", "Ruinemaniac Emile", "Ruinemaniac Alphonse", "Ruinemaniac Armand (1)",
    "Aroma Rose (5)", "Aroma Rose (4)", "Aroma Rose (3)", "Aroma Rose (2)",
    "Journalistes Route 118 (2)", "Journalistes Route 111 (2)", "Journalistes Route 120", "Journalistes Route 118",
    "Journalistes Route 111", "Ruinemaniac Armand (5)", "Ruinemaniac Armand (4)", "Ruinemaniac Armand (3)",
    "Flotteur Léa (5)", "Flotteur Léa (4)", "Flotteur Léa (3)", "Flotteur Léa (2)",
    "Flotteur Gwénaëlle", "Flotteur Carmen", "Flotteur Léa (1)", "Journalistes Route 111, 118 ou 120",
    "Topdresseur Raphaël", "Flotteur Rachid (5)", "Flotteur Rachid (4)", "Flotteur Rachid (3)",
    "Flotteur Rachid (2)", "Flotteur Charles", "Flotteur Simon", "Flotteur Rachid (1)",
    "Topdresseur Edgard", "Topdresseur Wilfried (1)", "Topdresseur Léon", "Topdresseur Vincent",
    "Topdresseur Clovis", "Topdresseur Bertrand", "Topdresseur Georges", "Topdresseur Patrick",
    "Topdresseur Wilfried (5)", "Topdresseur Wilfried (4)", "Topdresseur Wilfried (3)", "Topdresseur Wilfried (2)",
    "Topdresseur Oliver", "Topdresseur Vito", "Topdresseur Samuel", "Topdresseur Albert",
    "Topdresseur Jennifer", "Topdresseur Blanche (1)", "Topdresseur Hélène", "Topdresseur Wendy",
    "Topdresseur Joëlle", "Topdresseur Laurence", "Topdresseur Marie", "Topdresseur Wolfgang",
    "Topdresseur Blanche (4)", "Topdresseur Blanche (3)", "Topdresseur Blanche (2)", "Topdresseur Julie",
    "Topdresseur Caroline", "Topdresseur Michelle", "Topdresseur Samia", "Topdresseur Hortense",
    "Mistimaniac Valéria (3)", "Mistimaniac Valéria (2)", "Mistimaniac Tatiana", "Mistimaniac Valéria (1)",
    "Mistimaniac Tania", "Mistimaniac Séléna", "Mistimaniac Patricia", "Topdresseur Blanche (5)",
    "Mademoiselle Vanina", "Mademoiselle Vivianne (2)", "Mademoiselle Cindy (Mystère 1)", "Mademoiselle Vivianne",
    "Mademoiselle (Mystère 1)", "Mademoiselle Cindy", "Mistimaniac Valéria (5)", "Mistimaniac Valéria (4)",
    "Canon Jessica (1)", "Canon Shirley", "Canon Sheila", "Canon Mélissa",
    "Mademoiselle Cindy (5)", "Mademoiselle Cindy (4)", "Mademoiselle Cindy (3)", "Mademoiselle Cindy (2)",
    "Canon Jessica (5)", "Canon Jessica (4)", "Canon Jessica (3)", "Canon Jessica (2)",
    "Canon Sabrina", "Canon Olivia", "Canon Elodie", "Canon Constance",
    "Pokémaniac Stéphane", "Richard Jean-Marie (5)", "Richard Jean-Marie (4)", "Richard Jean-Marie (3)",
    "Richard Jean-Marie (2)", "Richard Pierre-Alain", "Richard (Mystère 1)", "Richard Jean-Marie (1)",
    "Nageur Louis", "Pokémaniac Christophe (5)", "Pokémaniac Christophe (4)", "Pokémaniac Christophe (3)",
    "Pokémaniac Christophe (2)", "Pokémaniac Malik", "Pokémaniac Achille", "Pokémaniac Christophe (1)",
    "Nageur Sylvain", "Nageur David", "Nageur Mattéo", "Nageur Jérôme",
    "Nageur Antoine (1)", "Nageur Daniel", "Nageur Dominique", "Nageur Aurélien",
    "Nageur Hervé", "Nageur Richard", "Nageur Rodolphe", "Nageur Jean",
    "Nageur Benoit", "Nageur Stanislas", "Nageur Christian", "Nageur Pacome",
    "Nageur Antoine (2)", "Nageur Cédric", "Nageur Dorian", "Nageur Jacques",
    "Nageur Danny", "Nageur François", "Nageur Gilbert", "Nageur (Mystère 1)",
    "Karatéka Hiro (1)", "Karatéka Koichi", "Karatéka Akira", "Karatéka Hitoshi",
    "Karatéka Hideki", "Nageur Antoine (5)", "Nageur Antoine (4)", "Nageur Antoine (3)",
    "Guitariste Chris", "Karatéka Tetsuo", "Karatéka Daisuke", "Karatéka Yuji",
    "Karatéka Hiro (5)", "Karatéka Hiro (4)", "Karatéka Hiro (3)", "Karatéka Hiro (2)",
    "Guitariste Maël (4)", "Guitariste Maël (3)", "Guitariste Maël (2)", "Guitariste Maël (1)",
    "Guitariste Randy", "Guitariste Robert", "Guitariste Jeff", "Guitariste Franck",
    "Saltimbanque Bernard (2)", "Saltimbanque Bernard (1)", "Saltimbanque André", "Saltimbanque Jacky",
    "Saltimbanque Axel", "Saltimbanque Frédéric", "Saltimbanque Cyril", "Guitariste Maël (5)",
    "Campeur Justin", "Campeur Djamel", "Campeur Laurent", "Campeur Den",
    "Campeur Tristan", "Saltimbanque Bernard (5)", "Saltimbanque Bernard (4)", "Saltimbanque Bernard (3)",
    "Entomomaniac Brad", "Campeur Diégo (5)", "Campeur Diégo (4)", "Campeur Diégo (3)",
    "Campeur Diégo (2)", "Campeur Thierry", "Campeur Antonio", "Campeur Diégo (1)",
    "Entomomaniac Florent (5)", "Entomomaniac Florent (4)", "Entomomaniac Florent (3)", "Entomomaniac Florent (2)",
    "Entomomaniac Didier", "Entomomaniac Florent (1)", "Entomomaniac Thibault", "Entomomaniac Donald",
    "Kinésiste Prosper (2)", "Kinésiste Prosper (1)", "Kinésiste Joseph", "Kinésiste William",
    "Kinésiste Gurvan", "Kinésiste Virgile", "Kinésiste Polo", "Kinésiste Edouard",
    "Kinésiste Karine", "Kinésiste Myriam", "Kinésiste Samantha", "Kinésiste Sabine",
    "Kinésiste Jacqueline", "Kinésiste Prosper (5)", "Kinésiste Prosper (4)", "Kinésiste Prosper (3)",
    "Gentleman Anatole", "Gentleman Walter (1)", "Kinésiste Nora (5)", "Kinésiste Nora (4)",
    "Kinésiste Nora (3)", "Kinésiste Nora (2)", "Kinésiste Nora (1)", "Kinésiste Aléxis",
    "Conseil 4 Glacia", "Conseil 4 Spectra", "Conseil 4 Damien", "Gentleman Walter (5)",
    "Gentleman Walter (4)", "Gentleman Walter (3)", "Gentleman Walter (2)", "Gentleman Tony",
    "Champion Lévy & Tatia", "Champion Alizée", "Champion Norman", "Champion Adriane",
    "Champion Voltère", "Champion Bastien", "Champion Roxanne", "Conseil 4 Aragon",
    "Elève Julien (5)", "Elève Julien (4)", "Elève Julien (3)", "Elève Julien (2)",
    "Elève Paul", "Elève Théo", "Elève Julien (1)", "Champion Marc",
    "Sr. et Jr. Anna & Eva (1)", "Sr. et Jr. Vivi & Béa", "Elève Karène (5)", "Elève Karène (4)",
    "Elève Karène (3)", "Elève Karène (2)", "Elève Gwendoline", "Elève Karène (1)",
    "Pokéfan Michel (2)", "Pokéfan Peter", "Pokéfan Michel (1)", "Stratège Victor",
    "Sr. et Jr. Anna & Eva (5)", "Sr. et Jr. Anna & Eva (4)", "Sr. et Jr. Anna & Eva (3)", "Sr. et Jr. Anna & Eva (2)",
    "Pokéfan Isabelle (2)", "Pokéfan Isabelle (1)", "Pokéfan Marissa", "Pokéfan Vanessa",
    "Stratège Victoria", "Pokéfan Michel (5)", "Pokéfan Michel (4)", "Pokéfan Michel (3)",
    "Timothée (5)", "Timothée (4)", "Timothée (3)", "Timothée (2)",
    "Timothée (1)", "Pokéfan Isabelle (5)", "Pokéfan Isabelle (4)", "Pokéfan Isabelle (3)",
    "Gamin Willy", "Gamin Calvin (1)", "Expert Alix (5)", "Expert Alix (4)",
    "Expert Alix (3)", "Expert Alix (2)", "Expert Alix (1)", "Stratège Vicky",
    "Gamin Denden", "Gamin Gaël", "Gamin Kevin", "Gamin (Mystère 1)",
    "Gamin Ben", "Gamin Jo", "Gamin Tom", "Gamin Johnny",
    "Maître Pierre", "Gamin Tim", "Gamin Alain", "Gamin Eddie",
    "Gamin Calvin (5)", "Gamin Calvin (4)", "Gamin Calvin (3)", "Gamin Calvin (2)",
    "Pêcheur Barney", "Pêcheur Noël", "Pêcheur Fabio", "Pêcheur Erwan",
    "Pêcheur Elliot (1)", "Pêcheur Claude", "Pêcheur Yvan", "Pêcheur Ali",
    "Triathlète Jacob", "Pêcheur Fabien", "Pêcheur Elliot (5)", "Pêcheur Elliot (4)",
    "Pêcheur Elliot (3)", "Pêcheur Elliot (2)", "Pêcheur Francis", "Pêcheur Aristide",
    "Triathlète Yasmina", "Triathlète Gaëlle (1)", "Triathlète Benjamin (5)", "Triathlète Benjamin (4)",
    "Triathlète Benjamin (3)", "Triathlète Benjamin (2)", "Triathlète Benjamin (1)", "Triathlète Anthony",
    "Triathlète Régis (4)", "Triathlète Régis (3)", "Triathlète Régis (2)", "Triathlète Régis (1)",
    "Triathlète Gaëlle (5)", "Triathlète Gaëlle (4)", "Triathlète Gaëlle (3)", "Triathlète Gaëlle (2)",
    "Triathlète (Mystère 1)", "Triathlète Loïc", "Triathlète Maria (5)", "Triathlète Maria (4)",
    "Triathlète Maria (3)", "Triathlète Maria (2)", "Triathlète Maria (1)", "Triathlète Régis (5)",
    "Triathlète (Mystère 3)", "Triathlète Jeoffrey (5)", "Triathlète Jeoffrey (4)", "Triathlète Jeoffrey (3)",
    "Triathlète Jeoffrey (2)", "Triathlète Fernando", "Triathlète (Mystère 2)", "Triathlète Jeoffrey (1)",
    "Triathlète Katelyn (5)", "Triathlète Katelyn (4)", "Triathlète Katelyn (3)", "Triathlète Katelyn (2)",
    "Triathlète Ally", "Triathlète Katelyn (1)", "Triathlète (Mystère 4)", "Triathlète Joao",
    "Ornithologue Hughes", "Ornithologue Pédro", "Dracologue Igor", "Dracologue Nicolas (5)",
    "Dracologue Nicolas (4)", "Dracologue Nicolas (3)", "Dracologue Nicolas (2)", "Dracologue Nicolas (1)",
    "Ornithologue Frédo", "Ornithologue Bob (1)", "Ornithologue Gino", "Ornithologue Bill",
    "Ornithologue Lionel", "Ornithologue (Mystère 1)", "Ornithologue Boris", "Ornithologue Phil",
    "Ninja Fan Chon", "Ornithologue Ladislas", "Ornithologue Alex", "Ornithologue Bob (5)",
    "Ornithologue Bob (4)", "Ornithologue Bob (3)", "Ornithologue Bob (2)", "Ornithologue Juste",
    "Ninja Fan Layo (4)", "Ninja Fan Layo (3)", "Ninja Fan Layo (2)", "Ninja Fan Vantek",
    "Ninja Fan Layo (1)", "Ninja Fan Hidéo", "Ninja Fan Makoto", "Ninja Fan Takashi",
    "Combattante Sandrine (3)", "Combattante Sandrine (2)", "Combattante Lucie", "Combattante Manon",
    "Combattante Sandrine (1)", "Combattante Laura", "Combattante Thérèse", "Ninja Fan Layo (5)",
    "Soeur Parasol Madeleine (4)", "Soeur Parasol Madeleine (3)", "Soeur Parasol Madeleine (2)", "Soeur Parasol Angélique",
    "Soeur Parasol Clarisse", "Soeur Parasol Madeleine (1)", "Combattante Sandrine (5)", "Combattante Sandrine (4)",
    "Nageuse Clo", "Nageuse Tara", "Nageuse Betty", "Nageuse Denise",
    "Nageuse Nicole", "Nageuse Muriel", "Nageuse Marie-Ange", "Soeur Parasol Madeleine (5)",
    "Nageuse Ségolène", "Nageuse Mélanie", "Nageuse Mylène", "Nageuse Morgane",
    "Nageuse Tanya", "Nageuse Grace", "Nageuse Jenny (1)", "Nageuse Alice",
    "Nageuse Graziella", "Nageuse Ingrid", "Nageuse Linda", "Nageuse Liliane",
    "Nageuse Lydie", "Nageuse Christelle", "Nageuse Edwige", "Nageuse Suzy",
    "Pique-Nique Carole", "Pique-Nique Geneviève", "Pique-Nique Heïdi", "Nageuse Jenny (5)",
    "Nageuse Jenny (4)", "Nageuse Jenny (3)", "Nageuse Jenny (2)", "Nageuse Séverine",
    "Pique-Nique Diane (4)", "Pique-Nique Diane (3)", "Pique-Nique Diane (2)", "Pique-Nique Irêne",
    "Pique-Nique Nina", "Pique-Nique Diane (1)", "Pique-Nique Marthe", "Pique-Nique Nancy",
    "Jumelles Eve & Awa (4)", "Jumelles Gina & Mia (2)", "Jumelles Eve & Awa (3)", "Jumelles Myu & Yuki",
    "Jumelles Gina & Mia (1)", "Jumelles Eve & Awa (2)", "Jumelles Eve & Awa (1)", "Pique-Nique Diane (5)",
    "Marin Léonard", "Marin Philippe", "Marin Harold", "Marin Ernest (1)",
    "Marin Edmond", "Marin Henri", "Jumelles Eve & Awa (6)", "Jumelles Eve & Awa (5)",
    "Surfer (Mystère 3)", "Surfer (Mystère 2)", "Surfer (Mystère 1)", "Marin Ernest (5)",
    "Marin Ernest (4)", "Marin Ernest (3)", "Marin Ernest (2)", "Marin Ludovic",
    "Surfer Pablo", "Surfer Yann", "Surfer Yves", "Surfer Jordy",
    "Surfer Patrice", "Surfer Gérald", "Surfer Roméo", "Surfer Emmanuel",
    "Dresseur Timmy (Route Victoire)", "Collec Martin (5)", "Collec Martin (4)", "Collec Martin (3)",
    "Collec Martin (2)", "Collec Hector (2)", "Collec Hector (1)", "Collec Martin (1)",
    "Dresseur Brice (Route 110, Gobou)", "Dresseur Brice (Route 103, Gobou)", "Dresseur Brice (Route 119, Poussifeu)", "Dresseur Brice (Route 110, Poussifeu)",
    "Dresseur Brice (Route 103, Poussifeu)", "Dresseur Brice (Route 119, Arcko)", "Dresseur Brice (Route 110, Arcko)", "Dresseur Brice (Route 103, Arcko)",
    "Dresseur Flora (Route 103, Gobou)", "Dresseur Flora (Route 119, Poussifeu)", "Dresseur Flora (Route 110, Poussifeu)", "Dresseur Flora (Route 103, Poussifeu)",
    "Dresseur Flora (Route 119, Arcko)", "Dresseur Flora (Route 110, Arcko)", "Dresseur Flora (Route 103, Arcko)", "Dresseur Brice (Route 119, Gobou)",
    "Eleveur Isaac (4)", "Eleveur Isaac (3)", "Eleveur Isaac (2)", "Eleveur Luc",
    "Eleveur Marcel", "Eleveur Isaac (1)", "Dresseur Flora (Route 119, Gobou)", "Dresseur Flora (Route 110, Gobou)",
    "Eleveur Clotilde (5)", "Eleveur Clotilde (4)", "Eleveur Clotilde (3)", "Eleveur Clotilde (2)",
    "Eleveur Danielle", "Eleveur Magalie", "Eleveur Clotilde (1)", "Eleveur Isaac (5)",
    "PkMn Ranger Catherine (1)", "PkMn Ranger Michaël (5)", "PkMn Ranger Michaël (4)", "PkMn Ranger Michaël (3)",
    "PkMn Ranger Michaël (2)", "PkMn Ranger Sébastien", "PkMn Ranger Carlos", "PkMn Ranger Michaël (1)",
    "Sbire Team Adv. (Planque, 1)", "Leader Team Adv. (inutilisé)", "PkMn Ranger Catherine (5)", "PkMn Ranger Catherine (4)",
    "PkMn Ranger Catherine (3)", "PkMn Ranger Catherine (2)", "PkMn Ranger Sofia", "PkMn Ranger Genna",
    "Sbire Team Adv. (Bois Clémenti)", "Sbire Team Adv. (inutilisé)", "Sbire Team Adv. (Caverne Fondmer, 3)", "Sbire Team Adv. (Caverne Fondmer, 2)",
    "Sbire Team Adv. (Caverne Fondmer, 1)", "Sbire Team Adv. (Planque, 4)", "Sbire Team Adv. (Planque, 5)", "Sbire Team Adv. (Planque, 3)",
    "Sbire Team Adv. (Route 119, 3)", "Sbire Team Adv. (Route 119, 2)", "Sbire Team Adv. (Tunnel Merazon)", "Sbire Team Adv. (inutilisé)",
    "Sbire Team Adv. (Mont Chimnée)", "Sbire Team Adv. (inutilisé)", "Sbire Team Adv. (inutilisé)", "Sbire Team Adv. (inutilisé)",
    "Sbire Team Adv. (Route 119, 1)", "Sbire Team Adv. (Mont Mémoria, 3)", "Sbire Team Adv. (Mont Mémoria, 2)", "Sbire Team Adv. (Mont Mémoria, 1)",
    "Sbire Team Adv. (inutilisé)", "Sbire Team Adv. (Poivressel, 2)", "Sbire Team Adv. (Poivressel, 1)", "Sbire Team Adv. (Route 119, 4)",
    "Admin Team Adv. (Route 119)", "Admin Team Adv. (Mystère 3, inutilisé)", "Admin Team Adv. (Mont Chimnée)", "Admin Team Adv. (Planque)",
    "Admin Team Adv. (Mystère 2, inutilisé)", "Admin Team Adv. (Mystère 1, inutilisé)", "Sbire Team Adv. (Planque, 6)", "Sbire Team Adv. (Planque, 2)",
    "Fillette Aude (2)", "Stratège Vivi", "Fillette Perrine", "Fillette Aude (1)",
    "Fillette Marianne", "Leader Team Adv. (Mont Chimnée)", "Leader Team Adv. (Caverne Fondmer)", "Admin Team Adv. (Caverne Fondmer)",
    "Scout Omar", "Fillette Rachel", "Fillette Valentine", "Fillette Suzette",
    "Fillette Sally", "Fillette Aude (5)", "Fillette Aude (4)", "Fillette Aude (3)",
    "Scout James (3)", "Scout James (2)", "Scout James (1)", "Scout Ken",
    "Scout Gregory", "Scout Alfred", "Scout José", "Scout Félix",
    "Montagnard Luigi", "Montagnard Al", "Montagnard Lucas (1)", "Montagnard Jean-Luc",
    "Montagnard Guillaume", "Montagnard Brice", "Scout James (5)", "Scout James (4)",
    "Montagnard Guillaume (5)", "Montagnard Guillaume (4)", "Montagnard Guillaume (3)", "Montagnard Guillaume (2)",
    "Montagnard Maxime (2)", "Montagnard Maxime (1)", "Montagnard Lucas (2)", "Montagnard Eric",
    "Canon Flavie", "Jeune Couple Rita & Joe (5)", "Jeune Couple Rita & Joe (4)", "Jeune Couple Rita & Joe (3)",
    "Jeune Couple Rita & Joe (2)", "Jeune Couple Rita & Joe (1)", "Jeune Couple Lise & Ali", "Jeune Couple Annie & Karl",
    "Pique-Nique Mara", "Campeur Séraphin", "Ninja Fan Tsunao", "Ninja Fan Kénéda",
    "Ninja Fan Hideo", "Combattante Ophélie", "Combattante Vivianne", "Topdresseur Zack",
    "Dresseur Brice (Nénucrique, Gobou)", "Dresseur Brice (Nénucrique, Poussifeu)", "Dresseur Brice (Nénucrique, Arcko)", "Dresseur Timmy (Route Victoire, 5)",
    "Dresseur Timmy (Route Victoire, 4)", "Dresseur Timmy (Route Victoire, 3)", "Dresseur Timmy (Route Victoire, 2)", "Dresseur Timmy (Lavandia)",
    "Topdresseur Steven", "Topdresseur Aléxia", "Pêcheur Roger", "Pêcheur Henry",
    "Pêcheur Jonas", "Dresseur Flora (Nénucrique, Gobou)", "Dresseur Flora (Nénucrique, Poussifeu)", "Dresseur Flora (Nénucrique, Arcko)",
    "Sr. et Jr. Tyra & Ivy", "Sr. et Jr. Kim & Ris", "Jumelles Lila & Nelly", "Nageuse Katia",
    "Nageur Albin", "Ornithologue Bébert", "Pêcheur Jérémy", "Karatéka Koji",
    "Frère & Soeur Rita & Sam (1)", "Frère & Soeur Ian & Lana", "Vieux Couple John & Jay (5)", "Vieux Couple John & Jay (4)",
    "Vieux Couple John & Jay (3)", "Vieux Couple John & Jay (2)", "Vieux Couple John & Jay (1)", "Jeune Couple Mel & Paul",
    "", "", "Pêcheur Eugène", "Frère & Soeur Lisa & Ray",
    "Frère & Soeur Rita & Sam (5)", "Frère & Soeur Rita & Sam (4)", "Frère & Soeur Rita & Sam (3)", "Frère & Soeur Rita & Sam (2)",
};

const std::array<const char *, 89> kMetLocations = {
    "Bourg-En-Vol", "Rosyères", "Village Myokara", "Vermilava", "Autéquia", "Vergazon",
    "Pacifiville", "Clémenti-Ville", "Poivressel", "Lavandia", "Mérouville", "Cimetronelle",
    "Nénucrique", "Algatia", "Atalanopolis", "Eternara", "Route 101", "Route 102",
    "Route 103", "Route 104", "Route 105", "Route 106", "Route 107", "Route 108",
    "Route 109", "Route 110", "Route 111", "Route 112", "Route 113", "Route 114",
    "Route 115", "Route 116", "Route 117", "Route 118", "Route 119", "Route 120",
    "Route 121", "Route 122", "Route 123", "Route 124", "Route 125", "Route 126",
    "Route 127", "Route 128", "Route 129", "Route 130", "Route 131", "Route 132",
    "Route 133", "Route 134", "Fond Marin (1)", "Fond Marin (2)", "Fond Marin (3)", "Fond Marin (4)",
    "Fond Marin (5)", "Grotte Granite", "Mont Chimnée", "Parc Safari", "Tour de Combat", "Bois Clémenti",
    "Tunnel Merazon", "Epave", "New Lavandia", "Site Météore (1)", "Site Météore (2)", "Mont Mémoria",
    "Planque (Team)", "Grotte Tréfonds", "Caverne Fondmer", "Fond Marin (6)", "Route Victoire", "Ile Mirage",
    "Grotte Origine", "Ile du Sud", "Chemin Ardent (1)", "Chemin Ardent (2)", "Sentier Sinuroc (1)", "Sentier Sinuroc (2)",
    "Sanctuaire", "Fond Marin (7)", "Grotte Zénith", "Grotte Island", "Ruines Désert", "Tombeau Antique",
    "Camionette", "Pilier Céleste", "Base Secrète", "Ferry", "Echange...",
};

const std::array<const char *, 121> kDecorations = {
    "* Aucune *", "Petit Bureau", "Bureau Pokémon", "Grand Bureau", "Bureau Brut", "Bureau Coquet",
    "Joli Bureau", "Bureau Briques", "Bureau Campeur", "Bureau Pierres", "Petite Chaise", "Chaise Pokémon",
    "Grande Chaise", "Jolie Chaise", "Chaise Coquette", "Chaise Brute", "Chaise Briques", "Chaise Campeur",
    "Chaise Pierres", "Plante Rouge", "Plante Tropic", "Jolies Fleurs", "Plante Colorée", "Grosse Plante",
    "Belle Plante", "Brique Rouge", "Brique Jaune", "Brique Bleue", "Ballon Rouge", "Ballon Bleu",
    "Ballon Jaune", "Tente Rouge", "Tente Bleue", "Planche Solide", "Toboggan", "Barrière Haute",
    "Barrière Large", "Pneu", "Estrade", "Boule de Boue", "Porte Cassable", "Déco de Sable",
    "Bouclier Argent", "Bouclier Or", "Ornement Verre", "TV", "TV Ronde", "Jolie TV",
    "Tapis Brillant", "Tapis Sauteur", "Tapis Tournant", "Tapis Do Grave", "Tapis Ré", "Tapis Mi",
    "Tapis Fa", "Tapis Sol", "Tapis La", "Tapis Si", "Tapis Do Aigu", "Tapis Surf",
    "Tapis Fatal-Foudre", "Tapis Déflagration", "Tapis Poudreuse", "Tapis Attraction", "Tapis Abîme", "Tapis Picots",
    "Poster Ball", "Poster Vert", "Poster Rouge", "Poster Bleu", "Joli Poster", "Poster Pika",
    "Grand Poster", "Poster Océan", "Poster Ciel", "Poster Baiser", "Poupée Pichu", "Poupée Pikachu",
    "Poupée Marill", "Poupée Togépi", "Poupée Héricendre", "Poupée Germignon", "Poupée Kaïminus", "Poupée Rondoudou",
    "Poupée Miaouss", "Poupée Mélofée", "Poupée Métamorph", "Poupée Lippouti", "Poupée Arcko", "Poupée Poussifeu",
    "Poupée Gobou", "Poupée Skelénox", "Poupée Okéoké", "Poupée Balbuto", "Poupée Keckléon", "Poupée Azurill",
    "Poupée Skitty", "Poupée Tylton", "Poupée Gloupti", "Poupée Nénupiot", "Poupée Grainipiot", "Coussin Pikachu",
    "Coussin Rond", "Coussin Baiser", "Coussin Zigzag", "Coussin Spirale", "Coussin Diamant", "Coussin Ball",
    "Coussin Plante", "Coussin Feu", "Coussin Eau", "Poupée Ronflex", "Poupée Rhinoféros", "Poupée Lokhlass",
    "Poupée Florizarre", "Poupée Dracaufeu", "Poupée Tortank", "Poupée Wailmer", "Poupée Régirock", "Poupée Régice",
    "Poupée Régisteel",
};

const std::array<const char *, 25> kNatures = {
    "Hardi", "Solo", "Brave", "Rigide", "Mauvais", "Assuré",
    "Docile", "Relax", "Malin", "Lâche", "Timide", "Préssé",
    "Sérieux", "Jovial", "Naïf", "Modeste", "Doux", "Discret",
    "Pudique", "Foufou", "Calme", "Gentil", "Malpoli", "Prudent",
    "Bizarre",
};

const std::array<const char *, 12> kBalls = {
    "Master", "Hyper", "Super", "Poké", "Safari", "Filet",
    "Scuba", "Faiblo", "Bis", "Chrono", "Luxe", "Honor",
};

// Interface words, translated where shown (context "Vocabulary").
const std::array<const char *, 8> kPockets = {
    QT_TRANSLATE_NOOP("Vocabulary", "Objets normaux"),
    QT_TRANSLATE_NOOP("Vocabulary", "Objets précieux"),
    QT_TRANSLATE_NOOP("Vocabulary", "Baies/Fruits"),
    QT_TRANSLATE_NOOP("Vocabulary", "PokéBalls"),
    QT_TRANSLATE_NOOP("Vocabulary", "CTs et CS"),
    QT_TRANSLATE_NOOP("Vocabulary", "CTs et CS (2)"),
    QT_TRANSLATE_NOOP("Vocabulary", "CTs et CS (3)"),
    QT_TRANSLATE_NOOP("Vocabulary", "Objets du PC"),
};

const std::array<const char *, 5> kRibbonCategories = {
    QT_TRANSLATE_NOOP("Vocabulary", "Sang-Froid"),
    QT_TRANSLATE_NOOP("Vocabulary", "Beauté"),
    QT_TRANSLATE_NOOP("Vocabulary", "Grâce"),
    QT_TRANSLATE_NOOP("Vocabulary", "Intelligence"),
    QT_TRANSLATE_NOOP("Vocabulary", "Robustesse"),
};

const std::array<const char *, 5> kRibbonRanks = {
    QT_TRANSLATE_NOOP("Vocabulary", "- Aucun -"),
    QT_TRANSLATE_NOOP("Vocabulary", "Normal"),
    QT_TRANSLATE_NOOP("Vocabulary", "Super"),
    QT_TRANSLATE_NOOP("Vocabulary", "Hyper"),
    QT_TRANSLATE_NOOP("Vocabulary", "Master"),
};

// PP Ups used on a move, as a count: digits, the same in every language.
const std::array<const char *, 4> kPpUpChoices = {
    "0", "1", "2", "3",
};

// Species gender thresholds by National number, two hex digits each: 00 always male,
// FE always female, FF genderless, otherwise female when the PID's low byte is below it.
const char *const kGenderThresholds =
    "FF1F1F1F1F1F1F1F1F1F7F7F7F7F7F7F7F7F7F7F"
    "7F7F7F7F7F7F7F7F7FFEFEFE000000BFBFBFBFBF"
    "BF7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F3F3F"
    "7F7F7F3F3F3F3F3F3F7F7F7F7F7F7F7F7F7F7F7F"
    "7FFFFF7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F"
    "FFFF7F7F7F7F00007F7F7F7F7FFE7FFE7F7F7F7F"
    "FFFF7F7FFE3F3F7F007F7F7FFF1F1F1F1FFF1F1F"
    "1F1F1F1FFFFFFF7F7F7FFFFF1F1F1F1F1F1F1F1F"
    "1F7F7F7F7F7F7F7F7F7F7F7F7FBFBF1F1F7F7F7F"
    "7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F1F1F7F7F"
    "7FFF7F7F7F7F7F7F7FBFBF7F7F7F7F7F7F7F7F7F"
    "7F7FBF7F7F7F7F7F7F7F7F7F7FFF7F7F0000FE3F"
    "3FFEFEFFFFFF7F7F7FFFFFFF1F1F1F1F1F1F1F1F"
    "1F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F"
    "7F7F7F7F7F7F7F7F7F7F7F7FFF7F7F7F3F3FBF7F"
    "BFBF7F7F7F7F7F7F7F7F7F7F7F00FE7F7F7F7F7F"
    "7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7FFFFF7F"
    "7F7F7FFFFF1F1F1F1F7F7F7F7F7F7F7F7F7F7F7F"
    "7F7F7F7F7F7F7F7F7F1FBF7F7F7FFFFFFFFFFFFF"
    "FE00FFFFFFFFFF"
    ;

// Internal species numbers of National 252 to 386, comma separated.
const char *const kInternalSpecies =
    "277,278,279,280,281,282,283,284,285,286,287,288,289,290,291,"
    "292,293,294,295,296,297,298,299,300,304,305,309,310,392,393,"
    "394,311,312,306,307,364,365,366,301,302,303,370,371,372,335,"
    "336,350,320,315,316,322,355,382,383,384,356,357,337,338,353,"
    "354,386,387,363,367,368,330,331,313,314,339,340,321,351,352,"
    "308,332,333,334,344,345,358,359,380,379,348,349,323,324,326,"
    "327,318,319,388,389,390,391,328,329,385,317,377,378,361,362,"
    "369,411,376,360,346,347,341,342,343,373,374,375,381,325,395,"
    "396,397,398,399,400,401,402,403,407,408,404,405,406,409,410"
    ;

// Base stats (HP, Attack, Defence, Speed, Sp. Attack, Sp. Defence), growth rate and the two
// abilities of each species by National number, as Ruby and Sapphire hold them: a few species
// got other numbers in later games. A species with one ability has none (0) as the second;
// three species name the same ability twice, as the game does.
namespace {
constexpr std::uint8_t MF = 0, ER = 1, FL = 2, MS = 3, FA = 4, SL = 5; // the growth rates
} // namespace

const std::array<SpeciesFacts, 387> kSpeciesFacts = {{
    {0, 0, 0, 0, 0, 0, MF, 0, 0}, // Aucun
    {45, 49, 49, 45, 65, 65, MS, 65, 0}, // Bulbizarre: Engrais
    {60, 62, 63, 60, 80, 80, MS, 65, 0}, // Herbizarre: Engrais
    {80, 82, 83, 80, 100, 100, MS, 65, 0}, // Florizarre: Engrais
    {39, 52, 43, 65, 60, 50, MS, 66, 0}, // Salamèche: Brasier
    {58, 64, 58, 80, 80, 65, MS, 66, 0}, // Reptincel: Brasier
    {78, 84, 78, 100, 109, 85, MS, 66, 0}, // Dracaufeu: Brasier
    {44, 48, 65, 43, 50, 64, MS, 67, 0}, // Carapuce: Torrent
    {59, 63, 80, 58, 65, 80, MS, 67, 0}, // Carabaffe: Torrent
    {79, 83, 100, 78, 85, 105, MS, 67, 0}, // Tortank: Torrent
    {45, 30, 35, 45, 20, 20, MF, 19, 0}, // Chenipan: Ecran Poudre
    {50, 20, 55, 30, 25, 25, MF, 61, 0}, // Chrysacier: Mue
    {60, 45, 50, 70, 80, 80, MF, 14, 0}, // Papilusion: Oeil Composé
    {40, 35, 30, 50, 20, 20, MF, 19, 0}, // Aspicot: Ecran Poudre
    {45, 25, 50, 35, 25, 25, MF, 61, 0}, // Coconfort: Mue
    {65, 80, 40, 75, 45, 80, MF, 68, 0}, // Dardargnan: Essaim
    {40, 45, 40, 56, 35, 35, MS, 51, 0}, // Roucool: Regard Vif
    {63, 60, 55, 71, 50, 50, MS, 51, 0}, // Roucoups: Regard Vif
    {83, 80, 75, 91, 70, 70, MS, 51, 0}, // Roucarnage: Regard Vif
    {30, 56, 35, 72, 25, 35, MF, 50, 62}, // Rattata: Fuite, Cran
    {55, 81, 60, 97, 50, 70, MF, 50, 62}, // Rattatac: Fuite, Cran
    {40, 60, 30, 70, 31, 31, MF, 51, 0}, // Piafabec: Regard Vif
    {65, 90, 65, 100, 61, 61, MF, 51, 0}, // Rapasdepic: Regard Vif
    {35, 60, 44, 55, 40, 54, MF, 22, 61}, // Abo: Intimidation, Mue
    {60, 85, 69, 80, 65, 79, MF, 22, 61}, // Arbok: Intimidation, Mue
    {35, 55, 30, 90, 50, 40, MF, 9, 0}, // Pikachu: Statik
    {60, 90, 55, 100, 90, 80, MF, 9, 0}, // Raichu: Statik
    {50, 75, 85, 40, 20, 30, MF, 8, 0}, // Sabelette: Voile Sable
    {75, 100, 110, 65, 45, 55, MF, 8, 0}, // Sablaireau: Voile Sable
    {55, 47, 52, 41, 40, 40, MS, 38, 0}, // Nidoran F: Point Poison
    {70, 62, 67, 56, 55, 55, MS, 38, 0}, // Nidorina: Point Poison
    {90, 82, 87, 76, 75, 85, MS, 38, 0}, // Nidoqueen: Point Poison
    {46, 57, 40, 50, 40, 40, MS, 38, 0}, // Nidoran M: Point Poison
    {61, 72, 57, 65, 55, 55, MS, 38, 0}, // Nidorino: Point Poison
    {81, 92, 77, 85, 85, 75, MS, 38, 0}, // Nidoking: Point Poison
    {70, 45, 48, 35, 60, 65, FA, 56, 0}, // Mélofée: Joli Sourire
    {95, 70, 73, 60, 85, 90, FA, 56, 0}, // Mélodelfe: Joli Sourire
    {38, 41, 40, 65, 50, 65, MF, 18, 0}, // Goupix: Torche
    {73, 76, 75, 100, 81, 100, MF, 18, 0}, // Feunard: Torche
    {115, 45, 20, 20, 45, 25, FA, 56, 0}, // Rondoudou: Joli Sourire
    {140, 70, 45, 45, 75, 50, FA, 56, 0}, // Grodoudou: Joli Sourire
    {40, 45, 35, 55, 30, 40, MF, 39, 0}, // Nosferapti: Attention
    {75, 80, 70, 90, 65, 75, MF, 39, 0}, // Nosferalto: Attention
    {45, 50, 55, 30, 75, 65, MS, 34, 0}, // Mystherbe: Chlorophylle
    {60, 65, 70, 40, 85, 75, MS, 34, 0}, // Ortide: Chlorophylle
    {75, 80, 85, 50, 100, 90, MS, 34, 0}, // Rafflesia: Chlorophylle
    {35, 70, 55, 25, 45, 55, MF, 27, 0}, // Paras: Pose Spore
    {60, 95, 80, 30, 60, 80, MF, 27, 0}, // Parasect: Pose Spore
    {60, 55, 50, 45, 40, 55, MF, 14, 0}, // Mimitoss: Oeil Composé
    {70, 65, 60, 90, 90, 75, MF, 19, 0}, // Aeromite: Ecran Poudre
    {10, 55, 25, 95, 35, 45, MF, 8, 71}, // Taupiqueur: Voile Sable, Piège
    {35, 80, 50, 120, 50, 70, MF, 8, 71}, // Triopikeur: Voile Sable, Piège
    {40, 45, 35, 90, 40, 40, MF, 53, 0}, // Miaouss: Ramassage
    {65, 70, 60, 115, 65, 65, MF, 7, 0}, // Persian: Echauffement
    {50, 52, 48, 55, 65, 50, MF, 6, 13}, // Psykokwak: Moiteur, Ciel Gris
    {80, 82, 78, 85, 95, 80, MF, 6, 13}, // Akwakwak: Moiteur, Ciel Gris
    {40, 80, 35, 70, 35, 45, MF, 72, 0}, // Ferosinge: Esprit Vital
    {65, 105, 60, 95, 60, 70, MF, 72, 0}, // Colossinge: Esprit Vital
    {55, 70, 45, 60, 70, 50, SL, 22, 18}, // Caninos: Intimidation, Torche
    {90, 110, 80, 95, 100, 80, SL, 22, 18}, // Arcanin: Intimidation, Torche
    {40, 50, 40, 90, 40, 40, MS, 11, 6}, // Ptitard: Absorb Eau, Moiteur
    {65, 65, 65, 90, 50, 50, MS, 11, 6}, // Tétarte: Absorb Eau, Moiteur
    {90, 85, 95, 70, 70, 90, MS, 11, 6}, // Tartard: Absorb Eau, Moiteur
    {25, 20, 15, 90, 105, 55, MS, 28, 39}, // Abra: Synchro, Attention
    {40, 35, 30, 105, 120, 70, MS, 28, 39}, // Kadabra: Synchro, Attention
    {55, 50, 45, 120, 135, 85, MS, 28, 39}, // Alakazam: Synchro, Attention
    {70, 80, 50, 35, 35, 35, MS, 62, 0}, // Machoc: Cran
    {80, 100, 70, 45, 50, 60, MS, 62, 0}, // Machopeur: Cran
    {90, 130, 80, 55, 65, 85, MS, 62, 0}, // Mackogneur: Cran
    {50, 75, 35, 40, 70, 30, MS, 34, 0}, // Chétiflor: Chlorophylle
    {65, 90, 50, 55, 85, 45, MS, 34, 0}, // Boustiflor: Chlorophylle
    {80, 105, 65, 70, 100, 60, MS, 34, 0}, // Empiflor: Chlorophylle
    {40, 40, 35, 70, 50, 100, SL, 29, 64}, // Tentacool: Corps Sain, Suintement
    {80, 70, 65, 100, 80, 120, SL, 29, 64}, // Tentacruel: Corps Sain, Suintement
    {40, 80, 100, 20, 30, 30, MS, 69, 5}, // Racaillou: Tête de Roc, Fermeté
    {55, 95, 115, 35, 45, 45, MS, 69, 5}, // Gravalanch: Tête de Roc, Fermeté
    {80, 110, 130, 45, 55, 65, MS, 69, 5}, // Grolem: Tête de Roc, Fermeté
    {50, 85, 55, 90, 65, 65, MF, 50, 18}, // Ponyta: Fuite, Torche
    {65, 100, 70, 105, 80, 80, MF, 50, 18}, // Galopa: Fuite, Torche
    {90, 65, 65, 15, 40, 40, MF, 12, 20}, // Ramolosse: Benêt, Tempo Perso
    {95, 75, 110, 30, 100, 80, MF, 12, 20}, // Flagadoss: Benêt, Tempo Perso
    {25, 35, 70, 45, 95, 55, MF, 42, 5}, // Magnéti: Magnépiège, Fermeté
    {50, 60, 95, 70, 120, 70, MF, 42, 5}, // Magnéton: Magnépiège, Fermeté
    {52, 65, 55, 60, 58, 62, MF, 51, 39}, // Canarticho: Regard Vif, Attention
    {35, 85, 45, 75, 35, 35, MF, 50, 48}, // Doduo: Fuite, Matinal
    {60, 110, 70, 100, 60, 60, MF, 50, 48}, // Dodrio: Fuite, Matinal
    {65, 45, 55, 45, 45, 70, MF, 47, 0}, // Otaria: Isograisse
    {90, 70, 80, 70, 70, 95, MF, 47, 0}, // Lamentine: Isograisse
    {80, 80, 50, 25, 40, 50, MF, 1, 60}, // Tadmorv: Puanteur, Glue
    {105, 105, 75, 50, 65, 100, MF, 1, 60}, // Grotadmorv: Puanteur, Glue
    {30, 65, 100, 40, 45, 25, SL, 75, 0}, // Kokiyas: Coque Armure
    {50, 95, 180, 70, 85, 45, SL, 75, 0}, // Crustabri: Coque Armure
    {30, 35, 30, 80, 100, 35, MS, 26, 0}, // Fantominus: Lévitation
    {45, 50, 45, 95, 115, 55, MS, 26, 0}, // Spectrum: Lévitation
    {60, 65, 60, 110, 130, 75, MS, 26, 0}, // Ectoplasma: Lévitation
    {35, 45, 160, 70, 30, 45, MF, 69, 5}, // Onix: Tête de Roc, Fermeté
    {60, 48, 45, 42, 43, 90, MF, 15, 0}, // Soporifik: Insomnia
    {85, 73, 70, 67, 73, 115, MF, 15, 0}, // Hypnomade: Insomnia
    {30, 105, 90, 50, 25, 25, MF, 52, 75}, // Krabby: Hyper Cutter, Coque Armure
    {55, 130, 115, 75, 50, 50, MF, 52, 75}, // Krabboss: Hyper Cutter, Coque Armure
    {40, 30, 50, 100, 55, 55, MF, 43, 9}, // Voltorbe: Anti-Bruit, Statik
    {60, 50, 70, 140, 80, 80, MF, 43, 9}, // Electrode: Anti-Bruit, Statik
    {60, 40, 80, 40, 60, 45, SL, 34, 0}, // Noeunoeuf: Chlorophylle
    {95, 95, 85, 55, 125, 65, SL, 34, 0}, // Noadkoko: Chlorophylle
    {50, 50, 95, 35, 40, 50, MF, 69, 31}, // Osselait: Tête de Roc, Paratonnerre
    {60, 80, 110, 45, 50, 80, MF, 69, 31}, // Ossatueur: Tête de Roc, Paratonnerre
    {50, 120, 53, 87, 35, 110, MF, 7, 0}, // Kicklee: Echauffement
    {50, 105, 79, 76, 35, 110, MF, 51, 0}, // Tygnon: Regard Vif
    {90, 55, 75, 30, 60, 75, MF, 20, 12}, // Excelangue: Tempo Perso, Benêt
    {40, 65, 95, 35, 60, 45, MF, 26, 0}, // Smogo: Lévitation
    {65, 90, 120, 60, 85, 70, MF, 26, 0}, // Smogogo: Lévitation
    {80, 85, 95, 25, 30, 30, SL, 31, 69}, // Rhinocorne: Paratonnerre, Tête de Roc
    {105, 130, 120, 40, 45, 45, SL, 31, 69}, // Rhinoféros: Paratonnerre, Tête de Roc
    {250, 5, 5, 50, 35, 105, FA, 30, 32}, // Leveinard: Médic Nature, Sérénité
    {65, 55, 115, 60, 100, 40, MF, 34, 0}, // Saquedeneu: Chlorophylle
    {105, 95, 80, 90, 40, 80, MF, 48, 0}, // Kangourex: Matinal
    {30, 40, 70, 60, 70, 25, MF, 33, 0}, // Hypotrempe: Glissade
    {55, 65, 95, 85, 95, 45, MF, 38, 0}, // Hypocéan: Point Poison
    {45, 67, 60, 63, 35, 50, MF, 33, 41}, // Poissirène: Glissade, Ignifu-Voile
    {80, 92, 65, 68, 65, 80, MF, 33, 41}, // Poissoroy: Glissade, Ignifu-Voile
    {30, 45, 55, 85, 70, 55, SL, 35, 30}, // Stari: Lumiattirance, Médic Nature
    {60, 75, 85, 115, 100, 85, SL, 35, 30}, // Staross: Lumiattirance, Médic Nature
    {40, 45, 65, 90, 100, 120, MF, 43, 0}, // Mr. Mime: Anti-Bruit
    {70, 110, 80, 105, 55, 80, MF, 68, 0}, // Insécateur: Essaim
    {65, 50, 35, 95, 115, 95, MF, 12, 0}, // Lippoutou: Benêt
    {65, 83, 57, 105, 95, 85, MF, 9, 0}, // Elektek: Statik
    {65, 95, 57, 93, 100, 85, MF, 49, 0}, // Magmar: Corps Ardent
    {65, 125, 100, 85, 55, 70, SL, 52, 0}, // Scarabrute: Hyper Cutter
    {75, 100, 95, 110, 40, 70, SL, 22, 0}, // Tauros: Intimidation
    {20, 10, 55, 80, 15, 20, SL, 33, 0}, // Magicarpe: Glissade
    {95, 125, 79, 81, 60, 100, SL, 22, 0}, // Léviathor: Intimidation
    {130, 85, 80, 60, 85, 95, SL, 11, 75}, // Lokhlass: Absorb Eau, Coque Armure
    {48, 48, 48, 48, 48, 48, MF, 7, 0}, // Métamorph: Echauffement
    {55, 55, 50, 55, 45, 65, MF, 50, 0}, // Evoli: Fuite
    {130, 65, 60, 65, 110, 95, MF, 11, 0}, // Aquali: Absorb Eau
    {65, 65, 60, 130, 110, 95, MF, 10, 0}, // Voltali: Absorb Volt
    {65, 130, 60, 65, 95, 110, MF, 18, 0}, // Pyroli: Torche
    {65, 60, 70, 40, 85, 75, MF, 36, 0}, // Porygon: Calque
    {35, 40, 100, 35, 90, 55, MF, 33, 75}, // Amonita: Glissade, Coque Armure
    {70, 60, 125, 55, 115, 70, MF, 33, 75}, // Amonistar: Glissade, Coque Armure
    {30, 80, 90, 55, 55, 45, MF, 33, 4}, // Kabuto: Glissade, Armurbaston
    {60, 115, 105, 80, 65, 70, MF, 33, 4}, // Kabutops: Glissade, Armurbaston
    {80, 105, 65, 130, 60, 75, SL, 69, 46}, // Ptéra: Tête de Roc, Pression
    {160, 110, 65, 30, 65, 110, SL, 17, 47}, // Ronflex: Vaccin, Isograisse
    {90, 85, 100, 85, 95, 125, SL, 46, 0}, // Artikodin: Pression
    {90, 90, 85, 100, 125, 90, SL, 46, 0}, // Electhor: Pression
    {90, 100, 90, 90, 125, 85, SL, 46, 0}, // Sulfura: Pression
    {41, 64, 45, 50, 50, 50, SL, 61, 0}, // Minidraco: Mue
    {61, 84, 65, 70, 70, 70, SL, 61, 0}, // Draco: Mue
    {91, 134, 95, 80, 100, 100, SL, 39, 0}, // Dracolosse: Attention
    {106, 110, 90, 130, 154, 90, SL, 46, 0}, // Mewtwo: Pression
    {100, 100, 100, 100, 100, 100, MS, 28, 0}, // Mew: Synchro
    {45, 49, 65, 45, 49, 65, MS, 65, 0}, // Germignon: Engrais
    {60, 62, 80, 60, 63, 80, MS, 65, 0}, // Macronium: Engrais
    {80, 82, 100, 80, 83, 100, MS, 65, 0}, // Méganium: Engrais
    {39, 52, 43, 65, 60, 50, MS, 66, 0}, // Héricendre: Brasier
    {58, 64, 58, 80, 80, 65, MS, 66, 0}, // Feurisson: Brasier
    {78, 84, 78, 100, 109, 85, MS, 66, 0}, // Typhlosion: Brasier
    {50, 65, 64, 43, 44, 48, MS, 67, 0}, // Kaiminus: Torrent
    {65, 80, 80, 58, 59, 63, MS, 67, 0}, // Crocrodil: Torrent
    {85, 105, 100, 78, 79, 83, MS, 67, 0}, // Aligatueur: Torrent
    {35, 46, 34, 20, 35, 45, MF, 50, 51}, // Fouinette: Fuite, Regard Vif
    {85, 76, 64, 90, 45, 55, MF, 50, 51}, // Fouinard: Fuite, Regard Vif
    {60, 30, 30, 50, 36, 56, MF, 15, 51}, // Hoot-hoot: Insomnia, Regard Vif
    {100, 50, 50, 70, 76, 96, MF, 15, 51}, // Noarfang: Insomnia, Regard Vif
    {40, 20, 30, 55, 40, 80, FA, 68, 48}, // Coxy: Essaim, Matinal
    {55, 35, 50, 85, 55, 110, FA, 68, 48}, // Coxyclaque: Essaim, Matinal
    {40, 60, 40, 30, 40, 40, FA, 68, 15}, // Mimigal: Essaim, Insomnia
    {70, 90, 70, 40, 60, 60, FA, 68, 15}, // Migalos: Essaim, Insomnia
    {85, 90, 80, 130, 70, 80, MF, 39, 0}, // Nostenfer: Attention
    {75, 38, 38, 67, 56, 56, SL, 10, 35}, // Loupio: Absorb Volt, Lumiattirance
    {125, 58, 58, 67, 76, 76, SL, 10, 35}, // Lanturn: Absorb Volt, Lumiattirance
    {20, 40, 15, 60, 35, 35, MF, 9, 0}, // Pichu: Statik
    {50, 25, 28, 15, 45, 55, FA, 56, 0}, // Mélo: Joli Sourire
    {90, 30, 15, 15, 40, 20, FA, 56, 0}, // Toudoudou: Joli Sourire
    {35, 20, 65, 20, 40, 65, FA, 55, 32}, // Togepi: Agitation, Sérénité
    {55, 40, 85, 40, 80, 105, FA, 55, 32}, // Togetic: Agitation, Sérénité
    {40, 50, 45, 70, 70, 45, MF, 28, 48}, // Natu: Synchro, Matinal
    {65, 75, 70, 95, 95, 70, MF, 28, 48}, // Xatu: Synchro, Matinal
    {55, 40, 40, 35, 65, 45, MS, 9, 0}, // Wattouat: Statik
    {70, 55, 55, 45, 80, 60, MS, 9, 0}, // Lainergie: Statik
    {90, 75, 75, 55, 115, 90, MS, 9, 0}, // Pharamp: Statik
    {75, 80, 85, 50, 90, 100, MS, 34, 0}, // Joliflor: Chlorophylle
    {70, 20, 50, 40, 20, 50, FA, 47, 37}, // Marill: Isograisse, Coloforce
    {100, 50, 80, 50, 50, 80, FA, 47, 37}, // Azumarill: Isograisse, Coloforce
    {70, 100, 115, 30, 30, 65, MF, 5, 69}, // Simularbre: Fermeté, Tête de Roc
    {90, 75, 75, 70, 90, 100, MS, 11, 6}, // Tarpaud: Absorb Eau, Moiteur
    {35, 35, 40, 50, 35, 55, MS, 34, 0}, // Granivol: Chlorophylle
    {55, 45, 50, 80, 45, 65, MS, 34, 0}, // Floravol: Chlorophylle
    {75, 55, 70, 110, 55, 85, MS, 34, 0}, // Cotovol: Chlorophylle
    {55, 70, 55, 85, 40, 55, FA, 50, 53}, // Capumain: Fuite, Ramassage
    {30, 30, 30, 30, 30, 30, MS, 34, 0}, // Tournegrin: Chlorophylle
    {75, 75, 55, 30, 105, 85, MS, 34, 0}, // Héliatronc: Chlorophylle
    {65, 65, 45, 95, 75, 45, MF, 3, 14}, // Yanma: Turbo, Oeil Composé
    {55, 45, 45, 15, 25, 25, MF, 6, 11}, // Axoloto: Moiteur, Absorb Eau
    {95, 85, 85, 35, 65, 65, MF, 6, 11}, // Maraiste: Moiteur, Absorb Eau
    {65, 65, 60, 110, 130, 95, MF, 28, 0}, // Mentali: Synchro
    {95, 65, 110, 65, 60, 130, MF, 28, 0}, // Noctali: Synchro
    {60, 85, 42, 91, 85, 42, MS, 15, 0}, // Cornèbre: Insomnia
    {95, 75, 80, 30, 100, 110, MF, 12, 20}, // Roigada: Benêt, Tempo Perso
    {60, 60, 60, 85, 85, 85, FA, 26, 0}, // Feuforêve: Lévitation
    {48, 72, 48, 48, 72, 48, MF, 26, 0}, // Zarbi: Lévitation
    {190, 33, 58, 33, 33, 58, MF, 23, 0}, // Qulbutoke: Marque Ombre
    {70, 80, 65, 85, 90, 65, MF, 39, 48}, // Girafarig: Attention, Matinal
    {50, 65, 90, 15, 35, 35, MF, 5, 0}, // Pomdepic: Fermeté
    {75, 90, 140, 40, 60, 60, MF, 5, 0}, // Foretress: Fermeté
    {100, 70, 70, 45, 65, 65, MF, 32, 50}, // Insolourdo: Sérénité, Fuite
    {65, 75, 105, 85, 35, 65, MS, 52, 8}, // Scorplane: Hyper Cutter, Voile Sable
    {75, 85, 200, 30, 55, 65, MF, 69, 5}, // Steelix: Tête de Roc, Fermeté
    {60, 80, 50, 30, 40, 40, FA, 22, 50}, // Snubbull: Intimidation, Fuite
    {90, 120, 75, 45, 60, 60, FA, 22, 22}, // Granbull: Intimidation, Intimidation
    {65, 95, 75, 85, 55, 55, MF, 38, 33}, // Qwilfish: Point Poison, Glissade
    {70, 130, 100, 65, 55, 80, MF, 68, 0}, // Cizayox: Essaim
    {20, 10, 230, 5, 10, 230, MS, 5, 0}, // Caratroc: Fermeté
    {80, 125, 75, 85, 40, 95, SL, 68, 62}, // Scarhino: Essaim, Cran
    {55, 95, 55, 115, 35, 75, MS, 39, 51}, // Farfurêt: Attention, Regard Vif
    {60, 80, 50, 40, 50, 50, MF, 53, 0}, // Teddiursa: Ramassage
    {90, 130, 75, 55, 75, 75, MF, 62, 0}, // Ursaring: Cran
    {40, 40, 40, 20, 70, 40, MF, 40, 49}, // Limagma: Armumagma, Corps Ardent
    {50, 50, 120, 30, 80, 80, MF, 40, 49}, // Volcaropod: Armumagma, Corps Ardent
    {50, 50, 40, 50, 30, 30, SL, 12, 0}, // Marcacrin: Benêt
    {100, 100, 80, 50, 60, 60, SL, 12, 0}, // Cochignon: Benêt
    {55, 55, 85, 35, 65, 85, FA, 55, 30}, // Corayon: Agitation, Médic Nature
    {35, 65, 35, 65, 65, 35, MF, 55, 0}, // Remoraid: Agitation
    {75, 105, 75, 45, 105, 75, MF, 21, 0}, // Octillery: Ventouse
    {45, 55, 45, 75, 65, 45, FA, 72, 55}, // Cadoizo: Esprit Vital, Agitation
    {65, 40, 70, 70, 80, 140, SL, 33, 11}, // Démanta: Glissade, Absorb Eau
    {65, 80, 140, 70, 40, 70, SL, 51, 5}, // Airmure: Regard Vif, Fermeté
    {45, 60, 30, 65, 80, 50, SL, 48, 18}, // Malosse: Matinal, Torche
    {75, 90, 50, 95, 110, 80, SL, 48, 18}, // Démolosse: Matinal, Torche
    {75, 95, 95, 85, 95, 95, MF, 33, 0}, // Hyporoi: Glissade
    {90, 60, 60, 40, 40, 40, MF, 53, 0}, // Phanpy: Ramassage
    {90, 120, 120, 50, 60, 60, MF, 5, 0}, // Donphan: Fermeté
    {85, 80, 90, 60, 105, 95, MF, 36, 0}, // Porygon 2: Calque
    {73, 95, 62, 85, 85, 65, SL, 22, 0}, // Cerfrousse: Intimidation
    {55, 20, 35, 75, 20, 45, FA, 20, 0}, // Queulorior: Tempo Perso
    {35, 35, 35, 35, 35, 35, MF, 62, 0}, // Débuguant: Cran
    {50, 95, 95, 70, 35, 110, MF, 22, 0}, // Kapoera: Intimidation
    {45, 30, 15, 65, 85, 65, MF, 12, 0}, // Lippouti: Benêt
    {45, 63, 37, 95, 65, 55, MF, 9, 0}, // Elekid: Statik
    {45, 75, 37, 83, 70, 55, MF, 49, 0}, // Magby: Corps Ardent
    {95, 80, 105, 100, 40, 70, SL, 47, 0}, // Ecremeuh: Isograisse
    {255, 10, 10, 55, 75, 135, FA, 30, 32}, // Leuphorie: Médic Nature, Sérénité
    {90, 85, 75, 115, 115, 100, SL, 46, 0}, // Raikou: Pression
    {115, 115, 85, 100, 90, 75, SL, 46, 0}, // Entei: Pression
    {100, 75, 115, 85, 90, 115, SL, 46, 0}, // Suicune: Pression
    {50, 64, 50, 41, 45, 50, SL, 62, 0}, // Embrylex: Cran
    {70, 84, 70, 51, 65, 70, SL, 61, 0}, // Ymphect: Mue
    {100, 134, 110, 61, 95, 100, SL, 45, 0}, // Tyranocif: Sable Volant
    {106, 90, 130, 110, 90, 154, SL, 46, 0}, // Lugia: Pression
    {106, 130, 90, 90, 110, 154, SL, 46, 0}, // Ho-oh: Pression
    {100, 100, 100, 100, 100, 100, MS, 30, 0}, // Célébi: Médic Nature
    {40, 45, 35, 70, 65, 55, MS, 65, 0}, // Arcko: Engrais
    {50, 65, 45, 95, 85, 65, MS, 65, 0}, // Massko: Engrais
    {70, 85, 65, 120, 105, 85, MS, 65, 0}, // Jungko: Engrais
    {45, 60, 40, 45, 70, 50, MS, 66, 0}, // Poussifeu: Brasier
    {60, 85, 60, 55, 85, 60, MS, 66, 0}, // Galifeu: Brasier
    {80, 120, 70, 80, 110, 70, MS, 66, 0}, // Brasegali: Brasier
    {50, 70, 50, 40, 50, 50, MS, 67, 0}, // Gobou: Torrent
    {70, 85, 70, 50, 60, 70, MS, 67, 0}, // Flobio: Torrent
    {100, 110, 90, 60, 85, 90, MS, 67, 0}, // Laggron: Torrent
    {35, 55, 35, 35, 30, 30, MF, 50, 0}, // Medhyèna: Fuite
    {70, 90, 70, 70, 60, 60, MF, 22, 0}, // Grahyèna: Intimidation
    {38, 30, 41, 60, 30, 41, MF, 53, 0}, // Zigzaton: Ramassage
    {78, 70, 61, 100, 50, 61, MF, 53, 0}, // Linéon: Ramassage
    {45, 45, 35, 20, 20, 30, MF, 19, 0}, // Chenipotte: Ecran Poudre
    {50, 35, 55, 15, 25, 25, MF, 61, 0}, // Armulys: Mue
    {60, 70, 50, 65, 90, 50, MF, 68, 0}, // Charmillon: Essaim
    {50, 35, 55, 15, 25, 25, MF, 61, 0}, // Blindalys: Mue
    {60, 50, 70, 65, 50, 90, MF, 19, 0}, // Papinox: Ecran Poudre
    {40, 30, 30, 30, 40, 50, MS, 33, 44}, // Nénupiot: Glissade, Cuvette
    {60, 50, 50, 50, 60, 70, MS, 33, 44}, // Lombre: Glissade, Cuvette
    {80, 70, 70, 70, 90, 100, MS, 33, 44}, // Ludicolo: Glissade, Cuvette
    {40, 40, 50, 30, 30, 30, MS, 34, 48}, // Grainipiot: Chlorophylle, Matinal
    {70, 70, 40, 60, 60, 40, MS, 34, 48}, // Pifeuil: Chlorophylle, Matinal
    {90, 100, 60, 80, 90, 60, MS, 34, 48}, // Tengalice: Chlorophylle, Matinal
    {40, 55, 30, 85, 30, 30, MS, 62, 0}, // Nirondelle: Cran
    {60, 85, 60, 125, 50, 50, MS, 62, 0}, // Heledelle: Cran
    {40, 30, 30, 85, 55, 30, MF, 51, 0}, // Goëlise: Regard Vif
    {60, 50, 100, 65, 85, 70, MF, 51, 0}, // Bekipan: Regard Vif
    {28, 25, 25, 40, 45, 35, SL, 28, 36}, // Tarsal: Synchro, Calque
    {38, 35, 35, 50, 65, 55, SL, 28, 36}, // Kirlia: Synchro, Calque
    {68, 65, 65, 80, 125, 115, SL, 28, 36}, // Gardevoir: Synchro, Calque
    {40, 30, 32, 65, 50, 52, MF, 33, 0}, // Arakdo: Glissade
    {70, 60, 62, 60, 80, 82, MF, 22, 0}, // Maskadra: Intimidation
    {60, 40, 60, 35, 40, 60, FL, 27, 0}, // Balignon: Pose Spore
    {60, 130, 80, 70, 60, 60, FL, 27, 0}, // Chapignon: Pose Spore
    {60, 60, 60, 30, 35, 35, SL, 54, 0}, // Parecool: Absentéisme
    {80, 80, 80, 90, 55, 55, SL, 72, 0}, // Vigoroth: Esprit Vital
    {150, 160, 100, 100, 95, 65, SL, 54, 0}, // Monaflemit: Absentéisme
    {31, 45, 90, 40, 30, 30, ER, 14, 0}, // Ningale: Oeil Composé
    {61, 90, 45, 160, 50, 50, ER, 3, 0}, // Ninjask: Turbo
    {1, 90, 45, 40, 30, 30, ER, 25, 0}, // Munja: Garde Mystik
    {64, 51, 23, 28, 51, 23, MS, 43, 0}, // Chuchmur: Anti-Bruit
    {84, 71, 43, 48, 71, 43, MS, 43, 0}, // Ramboum: Anti-Bruit
    {104, 91, 63, 68, 91, 63, MS, 43, 0}, // Brouhabam: Anti-Bruit
    {72, 60, 30, 25, 20, 30, FL, 47, 62}, // Makuhita: Isograisse, Cran
    {144, 120, 60, 50, 40, 60, FL, 47, 62}, // Hariyama: Isograisse, Cran
    {50, 20, 40, 20, 20, 40, FA, 47, 37}, // Azurill: Isograisse, Coloforce
    {30, 45, 135, 30, 45, 90, MF, 5, 42}, // Tarinor: Fermeté, Magnépiège
    {50, 45, 45, 50, 35, 35, FA, 56, 0}, // Skitty: Joli Sourire
    {70, 65, 65, 70, 55, 55, FA, 56, 0}, // Delcatty: Joli Sourire
    {50, 75, 75, 50, 65, 65, MS, 51, 0}, // Ténèfix: Regard Vif
    {50, 85, 85, 50, 55, 55, FA, 52, 22}, // Mysdibule: Hyper Cutter, Intimidation
    {50, 70, 100, 30, 40, 40, SL, 5, 69}, // Galekid: Fermeté, Tête de Roc
    {60, 90, 140, 40, 50, 50, SL, 5, 69}, // Galegon: Fermeté, Tête de Roc
    {70, 110, 180, 50, 60, 60, SL, 5, 69}, // Galeking: Fermeté, Tête de Roc
    {30, 40, 55, 60, 40, 55, MF, 74, 0}, // Méditikka: Force Pure
    {60, 60, 75, 80, 60, 75, MF, 74, 0}, // Charmina: Force Pure
    {40, 45, 40, 65, 65, 40, SL, 9, 31}, // Dynavolt: Statik, Paratonnerre
    {70, 75, 60, 105, 105, 60, SL, 9, 31}, // Elecsprint: Statik, Paratonnerre
    {60, 50, 40, 95, 85, 75, MF, 57, 0}, // Posipi: Plus
    {60, 40, 50, 95, 75, 85, MF, 58, 0}, // Négapi: Minus
    {65, 73, 55, 85, 47, 75, ER, 35, 68}, // Muciole: Lumiattirance, Essaim
    {65, 47, 55, 85, 73, 75, FL, 12, 0}, // Lumivole: Benêt
    {50, 60, 45, 65, 100, 80, MS, 30, 38}, // Rosélia: Médic Nature, Point Poison
    {70, 43, 53, 40, 43, 53, FL, 64, 60}, // Gloupti: Suintement, Glue
    {100, 73, 83, 55, 73, 83, FL, 64, 60}, // Avaltou: Suintement, Glue
    {45, 90, 20, 65, 65, 20, SL, 24, 0}, // Carvanha: Peau Dure
    {70, 120, 40, 95, 95, 40, SL, 24, 0}, // Sharpédo: Peau Dure
    {130, 70, 35, 60, 70, 35, FL, 41, 12}, // Wailmer: Ignifu-Voile, Benêt
    {170, 90, 45, 60, 90, 45, FL, 41, 12}, // Wailord: Ignifu-Voile, Benêt
    {60, 60, 40, 35, 65, 45, MF, 12, 0}, // Chamallot: Benêt
    {70, 100, 70, 40, 105, 75, MF, 40, 0}, // Camerupt: Armumagma
    {70, 85, 140, 20, 85, 70, MF, 73, 0}, // Chartor: Ecran Fumée
    {60, 25, 35, 60, 70, 80, FA, 47, 20}, // Spoink: Isograisse, Tempo Perso
    {80, 45, 65, 80, 90, 110, FA, 47, 20}, // Groret: Isograisse, Tempo Perso
    {60, 60, 60, 60, 60, 60, FA, 20, 0}, // Spinda: Tempo Perso
    {45, 100, 45, 10, 45, 45, MS, 52, 71}, // Kraknoix: Hyper Cutter, Piège
    {50, 70, 50, 70, 50, 50, MS, 26, 26}, // Vibrannif: Lévitation, Lévitation
    {80, 100, 80, 100, 80, 80, MS, 26, 26}, // Libegon: Lévitation, Lévitation
    {50, 85, 40, 35, 85, 40, MS, 8, 0}, // Cacnéa: Voile Sable
    {70, 115, 60, 55, 115, 60, MS, 8, 0}, // Cacturne: Voile Sable
    {45, 40, 60, 50, 40, 75, ER, 30, 0}, // Tylton: Médic Nature
    {75, 70, 90, 80, 70, 105, ER, 30, 0}, // Altaria: Médic Nature
    {73, 115, 60, 90, 60, 60, ER, 17, 0}, // Mangriff: Vaccin
    {73, 100, 60, 65, 100, 60, FL, 61, 0}, // Sévipère: Mue
    {70, 55, 65, 70, 95, 85, FA, 26, 0}, // Séléroc: Lévitation
    {70, 95, 85, 70, 55, 65, FA, 26, 0}, // Solaroc: Lévitation
    {50, 48, 43, 60, 46, 41, MF, 12, 0}, // Barloche: Benêt
    {110, 78, 73, 60, 76, 71, MF, 12, 0}, // Barbicha: Benêt
    {43, 80, 65, 35, 50, 35, FL, 52, 75}, // Ecrapince: Hyper Cutter, Coque Armure
    {63, 120, 85, 55, 90, 55, FL, 52, 75}, // Colhomar: Hyper Cutter, Coque Armure
    {40, 40, 55, 55, 40, 70, MF, 26, 0}, // Balbuto: Lévitation
    {60, 70, 105, 75, 70, 120, MF, 26, 0}, // Kaorine: Lévitation
    {66, 41, 77, 23, 61, 87, ER, 21, 0}, // Lilia: Ventouse
    {86, 81, 97, 43, 81, 107, ER, 21, 0}, // Vacylis: Ventouse
    {45, 95, 50, 75, 40, 50, ER, 4, 0}, // Anorith: Armurbaston
    {75, 125, 100, 45, 70, 80, ER, 4, 0}, // Armaldo: Armurbaston
    {20, 15, 20, 80, 10, 55, ER, 33, 0}, // Barpau: Glissade
    {95, 60, 79, 81, 100, 125, ER, 63, 0}, // Milobellus: Ecaille Spéciale
    {70, 70, 70, 70, 70, 70, MF, 59, 0}, // Morphéo: Météo
    {60, 90, 70, 40, 60, 120, MS, 16, 0}, // Keckleon: Déguisement
    {44, 75, 35, 45, 63, 33, FA, 15, 0}, // Polichombr: Insomnia
    {64, 115, 65, 65, 83, 63, FA, 15, 0}, // Branette: Insomnia
    {20, 40, 90, 25, 30, 90, FA, 26, 0}, // Skelenox: Lévitation
    {40, 70, 130, 25, 60, 130, FA, 46, 0}, // Téraclope: Pression
    {99, 68, 83, 51, 72, 87, SL, 34, 0}, // Tropius: Chlorophylle
    {65, 50, 70, 65, 95, 80, FA, 26, 0}, // Eoko: Lévitation
    {65, 130, 60, 75, 75, 60, MS, 46, 0}, // Absol: Pression
    {95, 23, 48, 23, 23, 48, MF, 23, 0}, // Okéoké: Marque Ombre
    {50, 50, 50, 50, 50, 50, MF, 39, 0}, // Salgamin: Attention
    {80, 80, 80, 80, 80, 80, MF, 39, 0}, // Oniglali: Attention
    {70, 40, 50, 25, 55, 50, MS, 47, 0}, // Obalie: Isograisse
    {90, 60, 70, 45, 75, 70, MS, 47, 0}, // Phogleur: Isograisse
    {110, 80, 90, 65, 95, 90, MS, 47, 0}, // Kaimorse: Isograisse
    {35, 64, 85, 32, 74, 55, ER, 75, 0}, // Coquiperl: Coque Armure
    {55, 104, 105, 52, 94, 75, ER, 33, 0}, // Serpang: Glissade
    {55, 84, 105, 52, 114, 75, ER, 33, 0}, // Rosabyss: Glissade
    {100, 90, 130, 55, 45, 65, SL, 33, 69}, // Relicanth: Glissade, Tête de Roc
    {43, 30, 55, 97, 40, 65, FA, 33, 0}, // Lovdisc: Glissade
    {45, 75, 60, 50, 40, 30, SL, 69, 0}, // Draby: Tête de Roc
    {65, 95, 100, 50, 60, 50, SL, 69, 0}, // Drakhaus: Tête de Roc
    {95, 135, 80, 100, 110, 80, SL, 22, 0}, // Drattak: Intimidation
    {40, 55, 80, 30, 35, 60, SL, 29, 0}, // Terhal: Corps Sain
    {60, 75, 100, 50, 55, 80, SL, 29, 0}, // Métang: Corps Sain
    {80, 135, 130, 70, 95, 90, SL, 29, 0}, // Métalosse: Corps Sain
    {80, 100, 200, 50, 50, 100, SL, 29, 0}, // Regirock: Corps Sain
    {80, 50, 100, 50, 100, 200, SL, 29, 0}, // Regice: Corps Sain
    {80, 75, 150, 50, 75, 150, SL, 29, 0}, // Registeel: Corps Sain
    {80, 80, 90, 110, 110, 130, SL, 26, 0}, // Latias: Lévitation
    {80, 90, 80, 110, 130, 110, SL, 26, 0}, // Latios: Lévitation
    {100, 100, 90, 90, 150, 140, SL, 2, 0}, // Kyogre: Crachin
    {100, 150, 140, 90, 100, 90, SL, 70, 0}, // Groudon: Sécheresse
    {105, 150, 90, 95, 150, 90, SL, 77, 0}, // Rayquaza: Air Lock
    {100, 100, 100, 100, 100, 100, SL, 32, 0}, // Jirachi: Sérénité
    {50, 150, 50, 150, 150, 50, SL, 46, 0}, // Déoxys: Pression
}};

// The abilities' official French names by the game's ability number, written like the other
// tables (no accent on a capital, "oe" for the ligature). Cacophonie (76) is in the game's list
// but no species has it.
const std::array<const char *, 78> kAbilityNames = {
    "Aucune", "Puanteur", "Crachin", "Turbo", "Armurbaston", "Fermeté",
    "Moiteur", "Echauffement", "Voile Sable", "Statik", "Absorb Volt", "Absorb Eau",
    "Benêt", "Ciel Gris", "Oeil Composé", "Insomnia", "Déguisement", "Vaccin",
    "Torche", "Ecran Poudre", "Tempo Perso", "Ventouse", "Intimidation", "Marque Ombre",
    "Peau Dure", "Garde Mystik", "Lévitation", "Pose Spore", "Synchro", "Corps Sain",
    "Médic Nature", "Paratonnerre", "Sérénité", "Glissade", "Chlorophylle", "Lumiattirance",
    "Calque", "Coloforce", "Point Poison", "Attention", "Armumagma", "Ignifu-Voile",
    "Magnépiège", "Anti-Bruit", "Cuvette", "Sable Volant", "Pression", "Isograisse",
    "Matinal", "Corps Ardent", "Fuite", "Regard Vif", "Hyper Cutter", "Ramassage",
    "Absentéisme", "Agitation", "Joli Sourire", "Plus", "Minus", "Météo",
    "Glue", "Mue", "Cran", "Ecaille Spéciale", "Suintement", "Engrais",
    "Brasier", "Torrent", "Essaim", "Tête de Roc", "Sécheresse", "Piège",
    "Esprit Vital", "Ecran Fumée", "Force Pure", "Coque Armure", "Cacophonie", "Air Lock",
};

// clang-format on

} // namespace orvelink::tables
