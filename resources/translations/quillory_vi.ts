<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
  <context>
    <name>Quillory</name>
    <message id="average">
      <source>average</source>
      <translation>Trung bình</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Nền</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Làm mờ</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Xóa bộ nhớ đệm</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Màu</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Bản nháp</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Vẽ</translation>
    </message>
    <message id="good">
      <source>good</source>
      <translation>Tốt</translation>
    </message>
    <message id="gradient">
      <source>gradient</source>
      <translation>Chuyển sắc</translation>
    </message>
    <message id="image">
      <source>image</source>
      <translation>Hình ảnh</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Ngôn ngữ</translation>
    </message>
    <message id="moreapps">
      <source>moreapps</source>
      <translation>Ứng dụng khác</translation>
    </message>
    <message id="myproject">
      <source>myproject</source>
      <translation>Dự án của tôi</translation>
    </message>
    <message id="newproject">
      <source>newproject</source>
      <translation>Dự án mới</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Độ mờ đục</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Tệ</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Đánh giá chúng tôi</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Đã lưu</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Nhãn dán</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Tuyệt vời</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Hỗ trợ</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Mẫu</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Văn bản</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Họa tiết</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Trong suốt</translation>
    </message>
    <message id="watercolor">
      <source>watercolor</source>
      <translation>Màu nước</translation>
    </message>
    <message id="worst">
      <source>worst</source>
      <translation>Rất tệ</translation>
    </message>
  </context>
</TS>
