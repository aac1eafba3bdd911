<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>普通</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>背景</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>模糊</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>清除快取</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>顏色</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>草稿</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>繪圖</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>好</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>漸層</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>圖片</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>語言</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>更多應用程式</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>我的專案</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>新增專案</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>不透明度</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>較差</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>隱私權政策</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>為我們評分</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>已儲存</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>貼圖</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>超讚</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>支援</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>範本</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>文字</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>紋理</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>透明</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>水彩</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>很差</translation>
    </message>
  </context>
</TS>
