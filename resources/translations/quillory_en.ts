<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Average</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Background</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Blur</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Clear Cache</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Color</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Drafts</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Draw</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Good</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Gradient</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Image</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Language</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>More Apps</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>My Projects</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>New Project</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacity</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Poor</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Privacy Policy</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Rate Us</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Saved</translation>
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
      <translation>Templates</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Text</translation>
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
      <translation>Watercolor</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Worst</translation>
    </message>
  </context>
</TS>
