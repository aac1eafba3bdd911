<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Accessories</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Animals</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Art</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Baby</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Beauty</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>Business</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Celebration</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Christmas</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Cinema</translation>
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
      <translation>Please allow access to your photos or camera in Settings to add a picture.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Access Needed</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Element button</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Add Photo</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Choose a picture from your Pictures folder or take a new one.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Create with AI</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>Allow</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory is already running with the data folder %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Average</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Background</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Background</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Blur</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Camera</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Cancel</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Start from a blank canvas</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Choose a Photo</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Clear</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Clear Cache</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>This deletes your saved covers and drafts, and the downloaded templates and fonts. It cannot be undone.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Some items could not be deleted. Please try again.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Downloaded templates and fonts, saved files and drafts have been deleted.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Color</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory uses the camera only while you take a photo for your design.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Allow Access to the Camera?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory opens the pictures you choose from your Pictures folder to add them to your design.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Allow Access to Pictures?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory saves your exported designs to your Pictures folder.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Allow Saving Pictures?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Copy address</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>Copy to the clipboard</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Channel cover</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Create Thumbnail</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Crop Photo</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>it cannot be created</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory cannot use its data folder %1: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>a file has its name</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>nothing can be written into it</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>nothing can be written into it (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Delete</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Delete draft?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>This draft will be deleted for good. This cannot be undone.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Delete file?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>This file will be removed from My Projects for good. This cannot be undone.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Browse hundreds of eye-catching cover designs, sorted by category, and find the perfect start for your next video.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Change text, colours, stickers and backgrounds, and arrange every layer exactly the way you want.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Save your cover as PNG, JPG or PDF in high quality, ready to upload anywhere.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Discard changes</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>Done</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>Don't Allow</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>Don't save</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Download</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>Downloading…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Drafts</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Draw</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Edit</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Exit without saving</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Export a copy</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Save your cover</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>Failed to download. Please try again.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>Failed to generate the image. Please try again.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>Couldn't load the image. Please try again.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>The draft could not be read</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>The draft could not be saved</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Draft not saved: the disk is full</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>File format</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Filters</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Flip</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Generate</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Generating…</translation>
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
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Images</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>This image format isn't supported. Choose a JPEG, PNG, GIF, BMP or WebP picture.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Language</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Layers</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Drag a row to restack its layer. The top row lies at the back.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Max</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Medium</translation>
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
    <message id="next">
      <source>next</source>
      <translation>Next</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>No drafts yet</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>None</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>No saved files yet</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>No stickers found</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>No matching categories</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>OK</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Opacity</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>Nothing on this computer can open web pages. Copy the address and open it in a browser:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>No browser found</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Nothing on this computer can write mail. Copy the address and write to us from your mail:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>No mail program found</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Open with the default app</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>Your PDF was saved to My Projects.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Allow Quillory to add pictures to your photo library to keep a copy of your work.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Permission required</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Photos</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Poor</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Popular</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>This file can’t be previewed.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Privacy Policy</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Describe the picture you want…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Quality</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Rate Now</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Tap a face to tell us how you feel about the app.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Enjoying Quillory?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Rate Us</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Regular</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Replace</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>A file named “%1” already exists. Do you want to replace it?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Replace file?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Every change you made since opening this design will be discarded.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Start over?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Saved</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Save draft</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Keep this design in My Projects and finish it later.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Save as draft?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Not saved</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>The file could not be written: the disk is full. Free some space and try again.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>The file could not be written. Check the free space and try again.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Search stickers</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Search templates</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>See all</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Select Language</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Settings</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Settings</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Share</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Show in the file manager</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Skip</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Sticker</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Stickers</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Your earlier projects could not be read, so Quillory started a new, empty list. The damaged file was kept at %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Projects Could Not Be Read</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Success</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>Your image was saved to My Projects and to your photos.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Suggestions</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Super</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Support</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Take Photo</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Templates</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Text</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Text colour</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Texture</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Video thumbnail</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Pick a Template You Love</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Make It Yours</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Export in One Tap</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Transparent</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Use Photo</translation>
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
