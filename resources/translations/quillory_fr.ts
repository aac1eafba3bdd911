<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Moyen</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Arrière-plan</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Flou</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Vider le cache</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Couleur</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Brouillons</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Dessin</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Bon</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Dégradé</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Image</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Langue</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Plus d’apps</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Mes projets</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Nouveau projet</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacité</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Mauvais</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Politique de confidentialité</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Notez-nous</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Enregistrés</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Autocollant</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Super</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Assistance</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Modèles</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Texte</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Texture</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Transparent</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Aquarelle</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Très mauvais</translation>
    </message>
  </context>
</TS>
