<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
      <translation>ぼかし</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>キャッシュを消去</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>カラー</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>下書き</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>描画</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>良い</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>グラデーション</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>画像</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>言語</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>その他のアプリ</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>マイプロジェクト</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>新規プロジェクト</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>不透明度</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>悪い</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>プライバシーポリシー</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>評価する</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>保存済み</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>ステッカー</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>最高</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>サポート</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>テンプレート</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>テキスト</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>テクスチャ</translation>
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
      <translation>最悪</translation>
    </message>
  </context>
</TS>
