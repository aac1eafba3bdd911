<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
  <context>
    <name>Quillory</name>
    <message id="Accessories">
      <source>Accessories</source>
      <translation>Phụ kiện</translation>
    </message>
    <message id="Animals">
      <source>Animals</source>
      <translation>Động vật</translation>
    </message>
    <message id="Art">
      <source>Art</source>
      <translation>Nghệ thuật</translation>
    </message>
    <message id="Baby">
      <source>Baby</source>
      <translation>Em bé</translation>
    </message>
    <message id="Beauty">
      <source>Beauty</source>
      <translation>Làm đẹp</translation>
    </message>
    <message id="Business">
      <source>Business</source>
      <translation>Kinh doanh</translation>
    </message>
    <message id="Celebration">
      <source>Celebration</source>
      <translation>Lễ kỷ niệm</translation>
    </message>
    <message id="Christmas">
      <source>Christmas</source>
      <translation>Giáng sinh</translation>
    </message>
    <message id="Cinema">
      <source>Cinema</source>
      <translation>Điện ảnh</translation>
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
      <translation>Vui lòng cho phép truy cập ảnh hoặc máy ảnh trong Cài đặt để thêm hình.</translation>
    </message>
    <message id="accessneeded">
      <source>accessneeded</source>
      <translation>Cần quyền truy cập</translation>
    </message>
    <message id="actionbutton">
      <source>actionbutton</source>
      <translation>Nút của phần tử</translation>
    </message>
    <message id="addphoto">
      <source>addphoto</source>
      <translation>Thêm ảnh</translation>
    </message>
    <message id="addphotomsg">
      <source>addphotomsg</source>
      <translation>Chọn hình từ thư mục Hình ảnh hoặc chụp ảnh mới.</translation>
    </message>
    <message id="aiprompttitle">
      <source>aiprompttitle</source>
      <translation>Tạo bằng AI</translation>
    </message>
    <message id="allow">
      <source>allow</source>
      <translation>Cho phép</translation>
    </message>
    <message id="alreadyrunning">
      <source>alreadyrunning</source>
      <translation>Quillory đang chạy với thư mục dữ liệu %1.</translation>
    </message>
    <message id="average">
      <source>average</source>
      <translation>Trung bình</translation>
    </message>
    <message id="background">
      <source>background</source>
      <translation>Nền</translation>
    </message>
    <message id="bg">
      <source>bg</source>
      <translation>Nền</translation>
    </message>
    <message id="blurbg">
      <source>blurbg</source>
      <translation>Làm mờ</translation>
    </message>
    <message id="camera">
      <source>camera</source>
      <translation>Máy ảnh</translation>
    </message>
    <message id="cancel">
      <source>cancel</source>
      <translation>Hủy</translation>
    </message>
    <message id="choosecanvas">
      <source>choosecanvas</source>
      <translation>Bắt đầu từ khung trống</translation>
    </message>
    <message id="choosephoto">
      <source>choosephoto</source>
      <translation>Chọn ảnh</translation>
    </message>
    <message id="clear">
      <source>clear</source>
      <translation>Xoá</translation>
    </message>
    <message id="clearcache">
      <source>clearcache</source>
      <translation>Xóa bộ nhớ đệm</translation>
    </message>
    <message id="clearcacheconfirmmsg">
      <source>clearcacheconfirmmsg</source>
      <translation>Thao tác này sẽ xoá ảnh bìa và bản nháp đã lưu, cùng các mẫu và phông chữ đã tải. Không thể hoàn tác.</translation>
    </message>
    <message id="clearcachefailedmsg">
      <source>clearcachefailedmsg</source>
      <translation>Không thể xóa một số mục. Vui lòng thử lại.</translation>
    </message>
    <message id="clearcachemsg">
      <source>clearcachemsg</source>
      <translation>Đã xóa các mẫu và phông chữ đã tải, tệp đã lưu và bản nháp.</translation>
    </message>
    <message id="color">
      <source>color</source>
      <translation>Màu</translation>
    </message>
    <message id="consentcameramsg">
      <source>consentcameramsg</source>
      <translation>Quillory chỉ dùng máy ảnh khi bạn chụp ảnh cho thiết kế.</translation>
    </message>
    <message id="consentcameratitle">
      <source>consentcameratitle</source>
      <translation>Cho phép truy cập máy ảnh?</translation>
    </message>
    <message id="consentphotosmsg">
      <source>consentphotosmsg</source>
      <translation>Quillory mở những hình bạn chọn từ thư mục Hình ảnh để thêm vào thiết kế.</translation>
    </message>
    <message id="consentphotostitle">
      <source>consentphotostitle</source>
      <translation>Cho phép truy cập hình ảnh?</translation>
    </message>
    <message id="consentsavemsg">
      <source>consentsavemsg</source>
      <translation>Quillory lưu các thiết kế đã xuất vào thư mục Hình ảnh.</translation>
    </message>
    <message id="consentsavetitle">
      <source>consentsavetitle</source>
      <translation>Cho phép lưu hình ảnh?</translation>
    </message>
    <message id="copyaddress">
      <source>copyaddress</source>
      <translation>Sao chép địa chỉ</translation>
    </message>
    <message id="copytoclipboard">
      <source>copytoclipboard</source>
      <translation>Sao chép vào bảng nhớ tạm</translation>
    </message>
    <message id="cover">
      <source>cover</source>
      <translation>Ảnh bìa kênh</translation>
    </message>
    <message id="createthumbnail">
      <source>createthumbnail</source>
      <translation>Tạo ảnh bìa</translation>
    </message>
    <message id="cropphoto">
      <source>cropphoto</source>
      <translation>Cắt ảnh</translation>
    </message>
    <message id="datafoldercannotcreate">
      <source>datafoldercannotcreate</source>
      <translation>không thể tạo thư mục</translation>
    </message>
    <message id="datafoldererror">
      <source>datafoldererror</source>
      <translation>Quillory không thể dùng thư mục dữ liệu %1: %2.</translation>
    </message>
    <message id="datafoldernotafolder">
      <source>datafoldernotafolder</source>
      <translation>đã có một tệp trùng tên</translation>
    </message>
    <message id="datafoldernotwritable">
      <source>datafoldernotwritable</source>
      <translation>không thể ghi vào thư mục</translation>
    </message>
    <message id="datafoldernotwritablereason">
      <source>datafoldernotwritablereason</source>
      <translation>không thể ghi vào thư mục (%1)</translation>
    </message>
    <message id="delete">
      <source>delete</source>
      <translation>Xóa</translation>
    </message>
    <message id="deletedraftfile">
      <source>deletedraftfile</source>
      <translation>Xóa bản nháp?</translation>
    </message>
    <message id="deletedraftfilemsg">
      <source>deletedraftfilemsg</source>
      <translation>Bản nháp này sẽ bị xóa vĩnh viễn và không thể hoàn tác.</translation>
    </message>
    <message id="deletesavedfile">
      <source>deletesavedfile</source>
      <translation>Xóa tệp?</translation>
    </message>
    <message id="deletesavedfilemsg">
      <source>deletesavedfilemsg</source>
      <translation>Tệp này sẽ bị xóa vĩnh viễn khỏi Dự án của tôi và không thể hoàn tác.</translation>
    </message>
    <message id="detail1">
      <source>detail1</source>
      <translation>Khám phá hàng trăm mẫu ảnh bìa bắt mắt được sắp xếp theo danh mục và tìm khởi đầu hoàn hảo cho video tiếp theo của bạn.</translation>
    </message>
    <message id="detail2">
      <source>detail2</source>
      <translation>Thay đổi chữ, màu sắc, nhãn dán và nền, sắp xếp từng lớp đúng như bạn muốn.</translation>
    </message>
    <message id="detail3">
      <source>detail3</source>
      <translation>Lưu ảnh bìa dưới dạng PNG, JPG hoặc PDF chất lượng cao, sẵn sàng tải lên bất cứ đâu.</translation>
    </message>
    <message id="discard">
      <source>discard</source>
      <translation>Hủy thay đổi</translation>
    </message>
    <message id="done">
      <source>done</source>
      <translation>Xong</translation>
    </message>
    <message id="dontallow">
      <source>dontallow</source>
      <translation>Không cho phép</translation>
    </message>
    <message id="dontsave">
      <source>dontsave</source>
      <translation>Không lưu</translation>
    </message>
    <message id="download">
      <source>download</source>
      <translation>Tải xuống</translation>
    </message>
    <message id="downloading">
      <source>downloading</source>
      <translation>Đang tải xuống…</translation>
    </message>
    <message id="drafts">
      <source>drafts</source>
      <translation>Bản nháp</translation>
    </message>
    <message id="draw">
      <source>draw</source>
      <translation>Vẽ</translation>
    </message>
    <message id="edit">
      <source>edit</source>
      <translation>Sửa</translation>
    </message>
    <message id="exitwithoutsaving">
      <source>exitwithoutsaving</source>
      <translation>Thoát không lưu</translation>
    </message>
    <message id="exportcopy">
      <source>exportcopy</source>
      <translation>Xuất bản sao</translation>
    </message>
    <message id="exportimage">
      <source>exportimage</source>
      <translation>Lưu ảnh bìa</translation>
    </message>
    <message id="failedtodownload">
      <source>failedtodownload</source>
      <translation>Tải xuống không thành công. Vui lòng thử lại.</translation>
    </message>
    <message id="failedtogenerate">
      <source>failedtogenerate</source>
      <translation>Không thể tạo hình ảnh. Vui lòng thử lại.</translation>
    </message>
    <message id="failedtogetimage">
      <source>failedtogetimage</source>
      <translation>Không thể tải hình ảnh. Vui lòng thử lại.</translation>
    </message>
    <message id="failedtoopendraft">
      <source>failedtoopendraft</source>
      <translation>Không thể đọc bản nháp</translation>
    </message>
    <message id="failedtosavedraft">
      <source>failedtosavedraft</source>
      <translation>Không thể lưu bản nháp</translation>
    </message>
    <message id="failedtosavedraftdiskfull">
      <source>failedtosavedraftdiskfull</source>
      <translation>Chưa lưu bản nháp: ổ đĩa đầy</translation>
    </message>
    <message id="fileformat">
      <source>fileformat</source>
      <translation>Định dạng tệp</translation>
    </message>
    <message id="filters">
      <source>filters</source>
      <translation>Lọc</translation>
    </message>
    <message id="flip">
      <source>flip</source>
      <translation>Lật</translation>
    </message>
    <message id="generate">
      <source>generate</source>
      <translation>Tạo</translation>
    </message>
    <message id="generating">
      <source>generating</source>
      <translation>Đang tạo…</translation>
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
    <message id="imagefiles">
      <source>imagefiles</source>
      <translation>Hình ảnh</translation>
    </message>
    <message id="imageformatnotsupported">
      <source>imageformatnotsupported</source>
      <translation>Định dạng hình ảnh này không được hỗ trợ. Vui lòng chọn ảnh JPEG, PNG, GIF, BMP hoặc WebP.</translation>
    </message>
    <message id="language">
      <source>language</source>
      <translation>Ngôn ngữ</translation>
    </message>
    <message id="layers">
      <source>layers</source>
      <translation>Lớp</translation>
    </message>
    <message id="layershint">
      <source>layershint</source>
      <translation>Kéo một hàng để đổi thứ tự lớp. Hàng trên cùng nằm ở dưới cùng.</translation>
    </message>
    <message id="max">
      <source>max</source>
      <translation>Tối đa</translation>
    </message>
    <message id="medium">
      <source>medium</source>
      <translation>Trung bình</translation>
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
    <message id="next">
      <source>next</source>
      <translation>Tiếp theo</translation>
    </message>
    <message id="nodraftfound">
      <source>nodraftfound</source>
      <translation>Chưa có bản nháp nào</translation>
    </message>
    <message id="none">
      <source>none</source>
      <translation>Không</translation>
    </message>
    <message id="nosavedfound">
      <source>nosavedfound</source>
      <translation>Chưa có tệp nào được lưu</translation>
    </message>
    <message id="nostickersfound">
      <source>nostickersfound</source>
      <translation>Không tìm thấy nhãn dán</translation>
    </message>
    <message id="nosuggestions">
      <source>nosuggestions</source>
      <translation>Không có danh mục phù hợp</translation>
    </message>
    <message id="ok">
      <source>ok</source>
      <translation>OK</translation>
    </message>
    <message id="opacity">
      <source>opacity</source>
      <translation>Độ mờ đục</translation>
    </message>
    <message id="openlinkfailedmsg">
      <source>openlinkfailedmsg</source>
      <translation>Máy tính này không có chương trình nào mở được trang web. Hãy sao chép địa chỉ và mở nó trong trình duyệt:</translation>
    </message>
    <message id="openlinkfailedtitle">
      <source>openlinkfailedtitle</source>
      <translation>Không tìm thấy trình duyệt</translation>
    </message>
    <message id="openmailfailedmsg">
      <source>openmailfailedmsg</source>
      <translation>Máy tính này không có chương trình nào viết được thư. Hãy sao chép địa chỉ và viết cho chúng tôi từ hộp thư của bạn:</translation>
    </message>
    <message id="openmailfailedtitle">
      <source>openmailfailedtitle</source>
      <translation>Không tìm thấy chương trình thư</translation>
    </message>
    <message id="openwithdefaultapp">
      <source>openwithdefaultapp</source>
      <translation>Mở bằng ứng dụng mặc định</translation>
    </message>
    <message id="pdfsavemsg">
      <source>pdfsavemsg</source>
      <translation>Tệp PDF đã được lưu vào Dự án của tôi.</translation>
    </message>
    <message id="permissionmsg">
      <source>permissionmsg</source>
      <translation>Cho phép Quillory thêm ảnh vào thư viện ảnh để lưu bản sao tác phẩm của bạn.</translation>
    </message>
    <message id="permissionrequired">
      <source>permissionrequired</source>
      <translation>Cần quyền truy cập</translation>
    </message>
    <message id="photos">
      <source>photos</source>
      <translation>Ảnh</translation>
    </message>
    <message id="poor">
      <source>poor</source>
      <translation>Tệ</translation>
    </message>
    <message id="popular">
      <source>popular</source>
      <translation>Phổ biến</translation>
    </message>
    <message id="previewunavailable">
      <source>previewunavailable</source>
      <translation>Không thể xem trước tệp này.</translation>
    </message>
    <message id="privacypolicy">
      <source>privacypolicy</source>
      <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message id="promptplaceholder">
      <source>promptplaceholder</source>
      <translation>Mô tả hình ảnh bạn muốn…</translation>
    </message>
    <message id="quality">
      <source>quality</source>
      <translation>Chất lượng</translation>
    </message>
    <message id="ratenow">
      <source>ratenow</source>
      <translation>Đánh giá ngay</translation>
    </message>
    <message id="ratesubtitle">
      <source>ratesubtitle</source>
      <translation>Chạm vào một biểu tượng để cho chúng tôi biết cảm nhận của bạn về ứng dụng.</translation>
    </message>
    <message id="ratetitle">
      <source>ratetitle</source>
      <translation>Bạn có thích Quillory không?</translation>
    </message>
    <message id="rateus">
      <source>rateus</source>
      <translation>Đánh giá chúng tôi</translation>
    </message>
    <message id="regular">
      <source>regular</source>
      <translation>Thường</translation>
    </message>
    <message id="replace">
      <source>replace</source>
      <translation>Thay thế</translation>
    </message>
    <message id="replacefilemsg">
      <source>replacefilemsg</source>
      <translation>Đã có tệp tên “%1”. Bạn có muốn thay thế không?</translation>
    </message>
    <message id="replacefiletitle">
      <source>replacefiletitle</source>
      <translation>Thay thế tệp?</translation>
    </message>
    <message id="resetmessage">
      <source>resetmessage</source>
      <translation>Mọi thay đổi kể từ khi mở thiết kế này sẽ bị hủy.</translation>
    </message>
    <message id="resettitle">
      <source>resettitle</source>
      <translation>Bắt đầu lại?</translation>
    </message>
    <message id="saved">
      <source>saved</source>
      <translation>Đã lưu</translation>
    </message>
    <message id="savedraft">
      <source>savedraft</source>
      <translation>Lưu bản nháp</translation>
    </message>
    <message id="savedraftmessage">
      <source>savedraftmessage</source>
      <translation>Giữ thiết kế này trong Dự án của tôi và hoàn thành sau.</translation>
    </message>
    <message id="savedrafttitle">
      <source>savedrafttitle</source>
      <translation>Lưu thành bản nháp?</translation>
    </message>
    <message id="savefailed">
      <source>savefailed</source>
      <translation>Chưa lưu</translation>
    </message>
    <message id="savefaileddiskfullmsg">
      <source>savefaileddiskfullmsg</source>
      <translation>Không thể ghi tệp: ổ đĩa đầy. Hãy giải phóng dung lượng và thử lại.</translation>
    </message>
    <message id="savefailedmsg">
      <source>savefailedmsg</source>
      <translation>Không thể ghi tệp. Hãy kiểm tra dung lượng trống và thử lại.</translation>
    </message>
    <message id="searchstickers">
      <source>searchstickers</source>
      <translation>Tìm nhãn dán</translation>
    </message>
    <message id="searchtemplates">
      <source>searchtemplates</source>
      <translation>Tìm mẫu</translation>
    </message>
    <message id="seeall">
      <source>seeall</source>
      <translation>Xem tất cả</translation>
    </message>
    <message id="selectlanguage">
      <source>selectlanguage</source>
      <translation>Chọn ngôn ngữ</translation>
    </message>
    <message id="setting">
      <source>setting</source>
      <translation>Cài đặt</translation>
    </message>
    <message id="settings">
      <source>settings</source>
      <translation>Cài đặt</translation>
    </message>
    <message id="share">
      <source>share</source>
      <translation>Chia sẻ</translation>
    </message>
    <message id="showinfilemanager">
      <source>showinfilemanager</source>
      <translation>Hiển thị trong trình quản lý tệp</translation>
    </message>
    <message id="skip">
      <source>skip</source>
      <translation>Bỏ qua</translation>
    </message>
    <message id="sticker">
      <source>sticker</source>
      <translation>Nhãn dán</translation>
    </message>
    <message id="stickers">
      <source>stickers</source>
      <translation>Nhãn dán</translation>
    </message>
    <message id="storedamagedmsg">
      <source>storedamagedmsg</source>
      <translation>Không thể đọc các dự án trước đây nên Quillory đã tạo một danh sách mới trống. Tệp bị hỏng được giữ tại %1.</translation>
    </message>
    <message id="storedamagedtitle">
      <source>storedamagedtitle</source>
      <translation>Không thể đọc dự án</translation>
    </message>
    <message id="success">
      <source>success</source>
      <translation>Thành công</translation>
    </message>
    <message id="successmsg">
      <source>successmsg</source>
      <translation>Ảnh đã được lưu vào Dự án của tôi và thư viện ảnh.</translation>
    </message>
    <message id="suggestions">
      <source>suggestions</source>
      <translation>Gợi ý</translation>
    </message>
    <message id="super">
      <source>super</source>
      <translation>Tuyệt vời</translation>
    </message>
    <message id="support">
      <source>support</source>
      <translation>Hỗ trợ</translation>
    </message>
    <message id="takephoto">
      <source>takephoto</source>
      <translation>Chụp ảnh</translation>
    </message>
    <message id="templates">
      <source>templates</source>
      <translation>Mẫu</translation>
    </message>
    <message id="text">
      <source>text</source>
      <translation>Văn bản</translation>
    </message>
    <message id="textcolor">
      <source>textcolor</source>
      <translation>Màu chữ</translation>
    </message>
    <message id="texture">
      <source>texture</source>
      <translation>Họa tiết</translation>
    </message>
    <message id="thumbnail">
      <source>thumbnail</source>
      <translation>Ảnh thu nhỏ video</translation>
    </message>
    <message id="title1">
      <source>title1</source>
      <translation>Chọn mẫu bạn yêu thích</translation>
    </message>
    <message id="title2">
      <source>title2</source>
      <translation>Tùy biến theo ý bạn</translation>
    </message>
    <message id="title3">
      <source>title3</source>
      <translation>Xuất chỉ với một chạm</translation>
    </message>
    <message id="transparent">
      <source>transparent</source>
      <translation>Trong suốt</translation>
    </message>
    <message id="usephoto">
      <source>usephoto</source>
      <translation>Dùng ảnh</translation>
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
