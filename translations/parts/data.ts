<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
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
</TS>
