<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>アクセサリー</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>動物</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>アート</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>ベビー</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>ビューティー</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>ビジネス</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>お祝い</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>クリスマス</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>映画</translation>
    </message>
    <message id="JPEG">
      <source>JPEG</source>
      <translation>JPEG</translation>
    </message>
    <message id="PDF">
      <source>PDF</source>
      <translation>PDF</translation>
    </message>
    <message id="PNG">
      <source>PNG</source>
      <translation>PNG</translation>
    </message>
    <message id="accessmsg">
      <source>accessmsg</source>
      <translation>画像を追加するには、設定で写真またはカメラへのアクセスを許可してください。</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>アクセスが必要です</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>要素のボタン</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>写真を追加</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>ピクチャフォルダから画像を選ぶか、新しく撮影します。</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>AIで作成</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>許可</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory はデータフォルダー %1 ですでに実行中です。</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>普通</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>背景</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>背景</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>ぼかし</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>カメラ</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>キャンセル</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>白紙のキャンバスから始める</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>写真を選択</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>消去</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>キャッシュを消去</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>保存したカバーと下書き、ダウンロードしたテンプレートとフォントが削除されます。元に戻すことはできません。</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>一部の項目を削除できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>ダウンロードしたテンプレートとフォント、保存したファイル、下書きを削除しました。</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>カラー</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory はデザイン用の写真を撮るときだけカメラを使います。</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>カメラへのアクセスを許可しますか？</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory は、ピクチャフォルダから選んだ画像を開いてデザインに追加します。</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>画像へのアクセスを許可しますか？</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory は書き出したデザインをピクチャフォルダに保存します。</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>画像の保存を許可しますか？</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>アドレスをコピー</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>クリップボードにコピー</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>チャンネルカバー</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>サムネイルを作成</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>写真を切り取る</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>フォルダーを作成できません</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory はデータフォルダー %1 を使用できません：%2。</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>同じ名前のファイルがあります</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>フォルダーに書き込めません</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>フォルダーに書き込めません（%1）</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>削除</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>下書きを削除しますか？</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>この下書きは完全に削除されます。元に戻すことはできません。</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>ファイルを削除しますか？</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>このファイルはマイプロジェクトから完全に削除されます。元に戻すことはできません。</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>カテゴリ別に並んだ何百もの目を引くカバーデザインから、次の動画にぴったりのスタートを見つけましょう。</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>テキスト、色、ステッカー、背景を変えて、すべてのレイヤーを思いどおりに配置できます。</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>カバーを高画質の PNG、JPG、PDF で保存して、どこにでもすぐアップロードできます。</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>変更を破棄</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>完了</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>許可しない</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>保存しない</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>ダウンロード</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>ダウンロード中…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>下書き</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>描画</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>編集</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>保存せずに終了</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>コピーを書き出す</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>カバーを保存</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>ダウンロードに失敗しました。もう一度お試しください。</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>画像を生成できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>画像を読み込めませんでした。もう一度お試しください。</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>下書きを読み込めませんでした</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>下書きを保存できませんでした</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>下書きを保存できません：ディスクがいっぱいです</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>ファイル形式</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>絞込み</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>反転</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>生成</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>生成中…</translation>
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
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>画像</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>この画像形式には対応していません。JPEG、PNG、GIF、BMP、WebP の画像を選んでください。</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>言語</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>レイヤー</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>行をドラッグしてレイヤーの重なり順を変えます。一番上の行が最も奥です。</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>最高</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>中</translation>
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
    <message id="next">
      <source>next</source>
      <translation>次へ</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>下書きはまだありません</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>なし</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>保存したファイルはまだありません</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>ステッカーが見つかりません</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>一致するカテゴリはありません</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>OK</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>不透明度</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>このコンピューターにはウェブページを開くアプリがありません。アドレスをコピーして、ブラウザーで開いてください。</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>ブラウザーが見つかりません</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>このコンピューターにはメールを書くアプリがありません。アドレスをコピーして、お使いのメールから送ってください。</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>メールアプリが見つかりません</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>デフォルトのアプリで開く</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>PDFをマイプロジェクトに保存しました。</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>作品のコピーを残すには、Quillory が写真ライブラリに画像を追加できるようにしてください。</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>許可が必要です</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>写真</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>悪い</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>人気</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>このファイルはプレビューできません。</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>プライバシーポリシー</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>作りたい画像を説明してください…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>画質</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>今すぐ評価</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>顔をタップして、アプリの感想を教えてください。</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Quillory はいかがですか？</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>評価する</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>標準</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>置き換える</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>“%1”という名前のファイルはすでに存在します。置き換えますか？</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>ファイルを置き換えますか？</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>このデザインを開いてからの変更はすべて破棄されます。</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>最初からやり直しますか？</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>保存済み</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>下書きを保存</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>このデザインをマイプロジェクトに残して、後で仕上げましょう。</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>下書きとして保存しますか？</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>保存できませんでした</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>ファイルを書き込めませんでした：ディスクがいっぱいです。空き容量を増やして、もう一度お試しください。</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>ファイルを書き込めませんでした。空き容量を確認して、もう一度お試しください。</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>ステッカーを検索</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>テンプレートを検索</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>すべて表示</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>言語を選択</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>設定</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>設定</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>共有</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>ファイルマネージャで表示</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>スキップ</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>ステッカー</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>ステッカー</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>以前のプロジェクトを読み込めなかったため、新しい空のリストを作成しました。破損したファイルは %1 に保存されています。</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>プロジェクトを読み込めません</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>成功</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>画像をマイプロジェクトと写真に保存しました。</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>おすすめ</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>最高</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>サポート</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>写真を撮る</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>テンプレート</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>テキスト</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>文字の色</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>テクスチャ</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>動画サムネイル</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>お気に入りのテンプレートを選ぼう</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>自分らしくアレンジ</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>ワンタップで保存</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>透明</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>写真を使用</translation>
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
