<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>보통</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>배경</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>흐림</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>캐시 지우기</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>색상</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>임시 저장</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>그리기</translation>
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
    <message id="language">
      <source>language</source>
      <translation>언어</translation>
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
    <message id="opacity">
      <source>opacity</source>
      <translation>불투명도</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>나쁨</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>개인정보 처리방침</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>평가하기</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>저장됨</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>스티커</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>최고</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>지원</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>템플릿</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>텍스트</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>텍스처</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>투명</translation>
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
