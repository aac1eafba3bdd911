<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>配飾</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>動物</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>藝術</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>嬰兒</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>美妝</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>商務</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>慶祝</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>聖誕節</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>電影</translation>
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
      <translation>請在設定中允許存取照片或相機以加入圖片。</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>需要存取權限</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>元素按鈕</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>加入照片</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>從圖片資料夾中選擇照片，或拍一張新照片。</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>用 AI 創作</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>允許</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory 已在使用資料夾 %1 執行中。</translation>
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
      <translation>模糊</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>相機</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>取消</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>從空白畫布開始</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>選擇照片</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>清除</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>清除快取</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>這將刪除已儲存的封面和草稿，以及已下載的範本和字型，且無法復原。</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>部分內容無法刪除，請再試一次。</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>已刪除下載的範本與字型、儲存的檔案以及草稿。</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>顏色</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory 只在你為設計拍照時使用相機。</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>允許使用相機？</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory 會開啟你從圖片資料夾中選擇的圖片，並加入到設計中。</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>允許存取圖片？</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory 會將匯出的設計儲存到圖片資料夾。</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>允許儲存圖片？</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>複製地址</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>拷貝到剪貼簿</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>頻道封面</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>製作封面</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>裁切照片</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>無法建立該資料夾</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory 無法使用其資料夾 %1：%2。</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>已有同名檔案</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>無法寫入該資料夾</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>無法寫入該資料夾（%1）</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>刪除</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>刪除草稿？</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>此草稿將被永久刪除，且無法復原。</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>刪除檔案？</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>此檔案將從「我的專案」中永久刪除，且無法復原。</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>瀏覽數百款依類別整理的精美封面設計，為你的下一支影片找到完美的起點。</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>修改文字、顏色、貼圖與背景，並依你的想法排列每一個圖層。</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>將封面以高畫質 PNG、JPG 或 PDF 格式儲存，隨時上傳到任何平台。</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>捨棄變更</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>完成</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>不允許</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>不儲存</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>下載</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>正在下載…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>草稿</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>繪圖</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>編輯</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>不儲存並離開</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>輸出副本</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>儲存作品</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>下載失敗，請再試一次。</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>圖片生成失敗，請再試一次。</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>無法載入圖片，請再試一次。</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>無法讀取草稿</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>無法儲存草稿</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>草稿未儲存：磁碟已滿</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>檔案格式</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>篩選</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>翻轉</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>生成</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>正在生成…</translation>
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
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>圖片</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>不支援此圖片格式，請選擇 JPEG、PNG、GIF、BMP 或 WebP 圖片。</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>語言</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>圖層</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>拖曳一列即可調整該圖層的順序。最上面的一列位於最底層。</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>最高</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>中等</translation>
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
    <message id="next">
      <source>next</source>
      <translation>下一步</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>還沒有草稿</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>無</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>還沒有已儲存的檔案</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>找不到貼紙</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>沒有相符的分類</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>好</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>不透明度</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>這台電腦上沒有可以開啟網頁的程式。請複製網址，在瀏覽器中開啟：</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>找不到瀏覽器</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>這台電腦上沒有可以寫郵件的程式。請複製地址，用你的信箱寫信給我們：</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>找不到郵件程式</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>用預設 App 開啟</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>PDF 已儲存到「我的專案」。</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>請允許 Quillory 將照片加入照片圖庫，以便儲存作品副本。</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>需要權限</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>照片</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>較差</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>熱門</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>無法預覽此檔案。</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>隱私權政策</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>描述你想要的圖片…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>品質</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>立即評分</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>點一下表情，告訴我們你對這款 App 的感受。</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>喜歡 Quillory 嗎？</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>為我們評分</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>標準</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>取代</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>已有名為「%1」的檔案。要取代它嗎？</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>取代檔案？</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>自開啟此設計以來的所有變更都將被捨棄。</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>重新開始？</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>已儲存</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>儲存草稿</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>將此設計保留在「我的專案」中，稍後再完成。</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>儲存為草稿？</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>未儲存</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>無法寫入檔案：磁碟已滿。請釋放一些空間後再試一次。</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>無法寫入檔案。請檢查可用空間後再試一次。</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>搜尋貼紙</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>搜尋範本</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>查看全部</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>選擇語言</translation>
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
      <translation>分享</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>在檔案管理程式中顯示</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>略過</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>貼圖</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>貼紙</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>無法讀取你先前的專案，Quillory 已建立新的空白清單。損壞的檔案保存在 %1。</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>無法讀取專案</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>成功</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>圖片已儲存到「我的專案」和照片中。</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>推薦</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>超讚</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>支援</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>拍照</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>範本</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>文字</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>文字顏色</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>紋理</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>影片縮圖</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>挑選心儀的範本</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>打造專屬風格</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>一鍵匯出</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>透明</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>使用照片</translation>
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
