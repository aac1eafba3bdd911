<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>配饰</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>动物</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>艺术</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>婴儿</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>美妆</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>商务</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>庆祝</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>圣诞节</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>电影</translation>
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
      <translation>请在设置中允许访问照片或相机以添加图片。</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>需要访问权限</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>元素按钮</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>添加照片</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>从图片文件夹中选择照片，或拍一张新照片。</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>用 AI 创作</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>允许</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory 已在使用数据文件夹 %1 运行。</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>一般</translation>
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
      <translation>相机</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>取消</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>从空白画布开始</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>选择照片</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>清除</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>清除缓存</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>这将删除已保存的封面和草稿，以及已下载的模板和字体，且无法撤销。</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>部分内容无法删除，请重试。</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>已删除下载的模板和字体、保存的文件以及草稿。</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>颜色</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory 仅在你为设计拍照时使用相机。</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>允许使用相机？</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory 会打开你从图片文件夹中选择的图片，并将其添加到设计中。</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>允许访问图片？</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory 会将导出的设计保存到图片文件夹。</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>允许保存图片？</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>复制地址</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>复制到剪贴板</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>频道封面</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>制作封面</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>裁剪照片</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>无法创建该文件夹</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory 无法使用其数据文件夹 %1：%2。</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>已有同名文件</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>无法写入该文件夹</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>无法写入该文件夹（%1）</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>删除</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>删除草稿？</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>此草稿将被永久删除，且无法撤销。</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>删除文件？</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>此文件将从“我的项目”中永久删除，且无法撤销。</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>浏览数百款按类别整理的精美封面设计，为你的下一个视频找到完美的起点。</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>修改文字、颜色、贴纸和背景，并按你的想法排列每一个图层。</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>将封面以高画质 PNG、JPG 或 PDF 格式保存，随时上传到任何平台。</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>放弃更改</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>完成</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>不允许</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>不保存</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>下载</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>正在下载…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>草稿</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>绘图</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>编辑</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>不保存并退出</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>导出副本</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>保存作品</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>下载失败，请重试。</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>图片生成失败，请重试。</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>无法载入图片，请重试。</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>无法读取草稿</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>无法保存草稿</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>草稿未保存：磁盘已满</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>文件格式</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>筛选</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>翻转</translation>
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
      <translation>渐变</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>图片</translation>
    </message>
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>图片</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>不支持此图片格式，请选择 JPEG、PNG、GIF、BMP 或 WebP 图片。</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>语言</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>图层</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>拖动一行即可调整该图层的顺序。最上面的一行位于最底层。</translation>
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
      <translation>更多应用</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>我的项目</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>新建项目</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>下一步</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>还没有草稿</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>无</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>还没有已保存的文件</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>未找到贴纸</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>没有匹配的分类</translation>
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
      <translation>这台电脑上没有可以打开网页的程序。请复制地址，在浏览器中打开：</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>未找到浏览器</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>这台电脑上没有可以写邮件的程序。请复制地址，用你的邮箱给我们写信：</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>未找到邮件程序</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>用默认应用打开</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>PDF 已保存到“我的项目”。</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>请允许 Quillory 向照片图库添加照片，以便保存作品副本。</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>需要权限</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>照片</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>较差</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>热门</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>无法预览此文件。</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>隐私政策</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>描述你想要的图片…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>质量</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>立即评分</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>点按一个表情，告诉我们你对这款应用的感受。</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>喜欢 Quillory 吗？</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>给我们评分</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>标准</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>替换</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>已存在名为“%1”的文件。要替换它吗？</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>替换文件？</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>自打开此设计以来的所有更改都将被放弃。</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>重新开始？</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>已保存</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>保存草稿</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>将此设计保存在“我的项目”中，稍后继续完成。</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>保存为草稿？</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>未保存</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>无法写入文件：磁盘已满。请释放一些空间后重试。</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>无法写入文件。请检查可用空间后重试。</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>搜索贴纸</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>搜索模板</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>查看全部</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>选择语言</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>设置</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>设置</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>分享</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>在文件管理器中显示</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>跳过</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>贴纸</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>贴纸</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>无法读取你之前的项目，Quillory 已新建一个空列表。损坏的文件保存在 %1。</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>无法读取项目</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>成功</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>图片已保存到“我的项目”和照片中。</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>推荐</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>超赞</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>支持</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>拍照</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>模板</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>文字</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>文字颜色</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>纹理</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>视频缩略图</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>挑选心仪的模板</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>打造专属风格</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>一键导出</translation>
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
