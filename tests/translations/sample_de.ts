<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Sample</name>
    <message>
        <source>A text with its translation</source>
        <translation>Ein Text mit seiner Übersetzung</translation>
    </message>
    <message>
        <source>A text with an empty translation</source>
        <translation></translation>
    </message>
    <message>
        <source>A text the program dropped</source>
        <translation>Ein Text, den das Programm nicht mehr hat</translation>
    </message>
</context>
</TS>
