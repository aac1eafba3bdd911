<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Razoável</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Fundo</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Desfocar</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Limpar cache</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Cor</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Rascunhos</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Desenhar</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Bom</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Gradiente</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Imagem</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Idioma</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Mais apps</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Os meus projetos</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Novo projeto</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacidade</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Fraco</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Política de privacidade</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Avalie-nos</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Guardados</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Autocolante</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Excelente</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Suporte</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Modelos</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Texto</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Textura</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Transparente</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Aguarela</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Péssimo</translation>
    </message>
  </context>
</TS>
