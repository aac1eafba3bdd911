<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>액세서리</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>동물</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>아트</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>아기</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>뷰티</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>비즈니스</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>축하</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>크리스마스</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>영화</translation>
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
      <translation>사진을 추가하려면 설정에서 사진 또는 카메라 접근을 허용하세요.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>접근 권한 필요</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>요소 버튼</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>사진 추가</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>사진 폴더에서 선택하거나 새로 촬영하세요.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>AI로 만들기</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>허용</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory가 이미 데이터 폴더 %1(으)로 실행 중입니다.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>보통</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>배경</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>배경</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>흐림</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>카메라</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>취소</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>빈 캔버스에서 시작</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>사진 선택</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>지우기</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>캐시 지우기</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>저장한 커버와 초안, 다운로드한 템플릿과 글꼴이 삭제됩니다. 되돌릴 수 없습니다.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>일부 항목을 삭제하지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>다운로드한 템플릿과 글꼴, 저장된 파일 및 임시 저장본이 삭제되었습니다.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>색상</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory는 디자인용 사진을 찍을 때만 카메라를 사용합니다.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>카메라 접근을 허용할까요?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory는 사진 폴더에서 선택한 사진을 열어 디자인에 추가합니다.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>사진 접근을 허용할까요?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory는 내보낸 디자인을 사진 폴더에 저장합니다.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>사진 저장을 허용할까요?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>주소 복사</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>클립보드에 복사</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>채널 커버</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>썸네일 만들기</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>사진 자르기</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>폴더를 만들 수 없습니다</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory가 데이터 폴더 %1을(를) 사용할 수 없습니다: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>같은 이름의 파일이 있습니다</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>폴더에 쓸 수 없습니다</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>폴더에 쓸 수 없습니다 (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>삭제</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>임시 저장본을 삭제할까요?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>이 임시 저장본은 영구적으로 삭제되며 되돌릴 수 없습니다.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>파일을 삭제할까요?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>이 파일은 내 프로젝트에서 영구적으로 삭제되며 되돌릴 수 없습니다.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>카테고리별로 정리된 수백 가지 눈길을 끄는 커버 디자인을 둘러보고 다음 영상을 위한 완벽한 시작을 찾아보세요.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>텍스트, 색상, 스티커, 배경을 바꾸고 모든 레이어를 원하는 대로 배치하세요.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>커버를 고화질 PNG, JPG 또는 PDF로 저장해 어디에나 바로 업로드하세요.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>변경 사항 삭제</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>완료</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>허용 안 함</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>저장 안 함</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>다운로드</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>다운로드 중…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>임시 저장</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>그리기</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>편집</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>저장하지 않고 나가기</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>사본 내보내기</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>커버 저장</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>다운로드에 실패했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>이미지를 생성하지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>이미지를 불러오지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>임시 저장본을 읽지 못했습니다</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>임시 저장하지 못했습니다</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>임시 저장 실패: 디스크가 가득 찼습니다</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>파일 형식</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>필터</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>뒤집기</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>생성</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>생성 중…</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>좋음</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>그라데이션</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>이미지</translation>
    </message>
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>이미지</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>지원되지 않는 이미지 형식입니다. JPEG, PNG, GIF, BMP 또는 WebP 이미지를 선택해 주세요.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>언어</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>레이어</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>행을 끌어 레이어 순서를 바꾸세요. 맨 위 행이 가장 뒤에 있습니다.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>최고</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>중간</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>더 많은 앱</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>내 프로젝트</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>새 프로젝트</translation>
    </message>
    <message id="next">
      <source>next</source>
      <translation>다음</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>아직 임시 저장본이 없습니다</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>없음</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>아직 저장된 파일이 없습니다</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>스티커를 찾을 수 없습니다</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>일치하는 카테고리가 없습니다</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>확인</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>불투명도</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>이 컴퓨터에는 웹 페이지를 열 수 있는 프로그램이 없습니다. 주소를 복사해 브라우저에서 여세요:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>브라우저를 찾을 수 없음</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>이 컴퓨터에는 메일을 쓸 수 있는 프로그램이 없습니다. 주소를 복사해 사용하시는 메일에서 보내 주세요:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>메일 프로그램을 찾을 수 없음</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>기본 앱으로 열기</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>PDF가 내 프로젝트에 저장되었습니다.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>작업 사본을 보관하려면 Quillory가 사진 보관함에 이미지를 추가하도록 허용하세요.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>권한 필요</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>사진</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>나쁨</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>인기</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>이 파일은 미리 볼 수 없습니다.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>개인정보 처리방침</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>원하는 이미지를 설명하세요…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>품질</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>지금 평가하기</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>얼굴을 탭해 앱에 대한 느낌을 알려 주세요.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Quillory가 마음에 드시나요?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>평가하기</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>보통</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>대치</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>“%1”(이)라는 이름의 파일이 이미 있습니다. 대치하시겠습니까?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>파일을 대치할까요?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>이 디자인을 연 뒤의 모든 변경 사항이 삭제됩니다.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>처음부터 다시 할까요?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>저장됨</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>임시 저장</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>이 디자인을 내 프로젝트에 보관하고 나중에 완성하세요.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>임시 저장할까요?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>저장되지 않음</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>파일을 쓸 수 없습니다: 디스크가 가득 찼습니다. 공간을 확보한 후 다시 시도하세요.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>파일을 쓸 수 없습니다. 여유 공간을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>스티커 검색</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>템플릿 검색</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>모두 보기</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>언어 선택</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>설정</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>설정</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>공유</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>파일 관리자에서 보기</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>건너뛰기</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>스티커</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>스티커</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>이전 프로젝트를 읽을 수 없어 새 빈 목록을 시작했습니다. 손상된 파일은 %1에 보관되어 있습니다.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>프로젝트를 읽을 수 없음</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>성공</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>이미지가 내 프로젝트와 사진에 저장되었습니다.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>추천</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>최고</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>지원</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>사진 찍기</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>템플릿</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>텍스트</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>텍스트 색상</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>텍스처</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>동영상 썸네일</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>마음에 드는 템플릿을 고르세요</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>나만의 스타일로</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>한 번의 탭으로 내보내기</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>투명</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>사진 사용</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>수채화</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>최악</translation>
    </message>
  </context>
</TS>
