#pragma once

#include "editor/textdelegates.h"
#include "model/textdata.h"
#include "platform/ui/viewcontroller.h"
#include "platform/ui/weakdelegate.h"
#include "ui/screeninputs.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStringList>

#include <optional>

class CollectionView;
class ColorWell;
class QLabel;
class QPushButton;
class QTextEdit;
class TextFieldContainer;
class ToolButton;

// The text tool: the user types a text into a field that is at once the input and the
// preview, and chooses its font, colour, background box, bold, underline, upper case and
// alignment. Done hands the settings to the editor after the sheet has closed.
class TextVC final : public ViewController, public ScreenInputs<TextInputs>
{
    Q_OBJECT
public:
    // The panel's height while the background colour row shows; 75 points less without it.
    // Its rows fill it exactly, so that the alignment row sits 15 points above the row below.
    static constexpr int kPanelHeight = 286;
    static constexpr int kBackgroundRowHeight = 75;

    TextVC();
    ~TextVC() override;

    void setInputs(const TextInputs& inputs) override;

    // The working settings; the tool's own defaults until the router gives an element's.
    TextData textData;
    bool isEdit = false;
    std::optional<TextData> editTextData;
    // The font names of the list, taken once when the sheet is made.
    QStringList allFonts;

    [[nodiscard]] static QString placeholderText() { return QStringLiteral("Add Text..."); }
    [[nodiscard]] static QColor placeholderColor() { return QColor(170, 170, 170); }
    // A font chip is 8 points wide per character of the name, as high as the list.
    [[nodiscard]] static QSizeF fontItemSize(const QString& fontName, qreal listHeight);

    [[nodiscard]] int panelHeight() const;
    [[nodiscard]] bool isBackgroundRowShown() const;

    // The sheet's actions, as its buttons and colour wells send them.
    void underlineBtn();
    void upperCaseBtn();
    void backgroundBtn();
    void boldBtn();
    void leftAlignBtn();
    void centerAlignBtn();
    void rightAlignBtn();
    void textColorChanged();
    void backgroundColorChanged();
    void doneBtn();
    void downBtn();

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopBar(QWidget* root);
    void buildPanel(QWidget* root);
    void setUpLists();

    void refresh();
    void updateStyleButtons();
    void renderPreview();
    void fitTextView();
    [[nodiscard]] QSize fittingSize(QSize within) const;
    void setAlignment(TextAlignment alignment);

    void textViewDidChange();
    void textViewDidBeginEditing();
    void textViewDidEndEditing();
    void clearPlaceholder();
    void restorePlaceholder();
    [[nodiscard]] bool isEditingText() const;
    // Notes that the field's editing ended in the event being handled.
    void noteEditingEnded();
    [[nodiscard]] QList<ToolButton*> styleButtons() const;
    [[nodiscard]] bool isStyleButton(const QObject* object) const;

    void layoutBackgroundRow();
    void animateBackgroundRow();
    void finishBackgroundRow();
    void setPanelHeight(qreal height);
    // The panel's height once no animation moves it.
    [[nodiscard]] int settledPanelHeight() const;

    [[nodiscard]] QWidget* makeFontCell(int index) const;
    [[nodiscard]] QWidget* makeColorCell(int index, const QColor& current) const;
    void selectFont(int index);
    void selectBackgroundColor(int index);
    void selectTextColor(int index);
    [[nodiscard]] QFont listFont(const QString& name) const;

    WeakDelegate<TextDelegates> m_delegate;
    bool m_restyling = false;
    bool m_leaving = false;
    bool m_editingEndedThisEvent = false;
    qreal m_panelHeight = kPanelHeight;
    QRect m_fieldFrame;
    QString m_fieldStyle;
    mutable QHash<QString, QFont> m_listFonts;

    QPushButton* m_downBtn = nullptr;
    QPushButton* m_doneBtn = nullptr;
    QLabel* m_titleLbl = nullptr;
    TextFieldContainer* m_textFieldMainView = nullptr;
    QTextEdit* m_textField = nullptr;
    QWidget* m_bottomView = nullptr;
    CollectionView* m_fontCollectionView = nullptr;
    QWidget* m_alignmentView = nullptr;
    ToolButton* m_leftAlignBtn = nullptr;
    ToolButton* m_centerAlignBtn = nullptr;
    ToolButton* m_rightAlignBtn = nullptr;
    ToolButton* m_boldBtn = nullptr;
    ToolButton* m_underlineBtn = nullptr;
    ToolButton* m_upperCaseBtn = nullptr;
    ToolButton* m_backgroundBtn = nullptr;
    QWidget* m_backgroundColorView = nullptr;
    CollectionView* m_backgroundColorCollectionView = nullptr;
    ColorWell* m_backgroundColorPicker = nullptr;
    QWidget* m_textColorView = nullptr;
    CollectionView* m_textColorCollectionView = nullptr;
    ColorWell* m_textColorPicker = nullptr;
};
