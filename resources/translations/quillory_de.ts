<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Mittel</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Hintergrund</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Weichzeichnen</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Cache leeren</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Farbe</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Entwürfe</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Zeichnen</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Gut</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Verlauf</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Bild</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Sprache</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Weitere Apps</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Meine Projekte</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Neues Projekt</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Deckkraft</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Schlecht</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Datenschutz</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Bewerte uns</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Gespeichert</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Sticker</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Super</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Support</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Vorlagen</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Text</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Textur</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Transparent</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Aquarell</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Sehr schlecht</translation>
    </message>
  </context>
</TS>
