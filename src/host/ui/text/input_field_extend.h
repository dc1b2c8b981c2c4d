// The editable text of the user interface: a control that shows its text on a TextExtend label,
// with a caret, a selection, validation, a length limit and password masking. It is typed into with
// keys and an input method on a desktop, and through the on-screen keyboard on a phone.
//
// Its parts live in files of their own: settings and lifetime here (input_field_extend.cpp), the
// characters that validation lets in (input_field_validation.cpp), the editing of the text and the
// caret (input_field_editing.cpp), pointers and drags (input_field_pointer.cpp), the label and the
// geometry of caret and highlight (input_field_label.cpp), and focus with the keys and the
// on-screen keyboard (input_field_keyboard.cpp).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/input_event.h"
#include "engine/device/on_screen_keyboard.h"
#include "engine/text/text_generator.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/toolkit_event.h"
#include "engine/ui/graphics/canvas_rebuild.h"
#include "host/ui/text/text_extend.h"

namespace kv {

class InputModule;

// Texts count 16-bit units, and every position is an index into the text in such units. While an
// input method composes, its text shows at the anchor and the internal positions count it, but it
// is no part of the text.
class InputFieldExtend : public Selectable, public CanvasElement {
  KV_TYPE(Selectable)

 public:
  // A preset of the line type, input type, keyboard type and validation; Custom keeps them.
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
  };
  enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
  enum class CharacterValidation {
    None = 0,
    Integer = 1,
    Decimal = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5,
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  enum class EditState { Continue = 0, Finish = 1 };  // what one key did to the edit

  using SubmitEvent = ToolkitEvent<std::string>;    // at the end of an edit, with the text
  using OnChangeEvent = ToolkitEvent<std::string>;  // after each change, with the text
  // Given the text, where the character would go and the character; gives the one to insert, or 0.
  using OnValidateInput = Callback<char16_t(const std::u16string&, int, char16_t)>;

  // Word boundaries for moving the caret word by word.
  static constexpr std::array<char16_t, 6> kSeparators = {u' ', u'.', u',', u'\t', u'\r', u'\n'};
  static constexpr float kHScrollSpeed = 0.05F;  // real seconds between steps of a drag outside
  static constexpr float kVScrollSpeed = 0.1F;   // the same in a multi-line field
  static constexpr std::u16string_view kEmailSpecialCharacters = u"!#$%&'*+-/=?^_`{|}~";

  InputFieldExtend();

  // Settings. A change only does what is said: no setter moves the caret or validates the text.
  const std::u16string& GetText() const { return m_Text; }
  // By the text rules of input_field_editing.cpp. None stands for the empty text, but counts as a
  // change even when the text is empty.
  void SetText(std::optional<std::u16string> value);
  ContentType GetContentType() const { return m_ContentType; }
  void SetContentType(ContentType value);
  LineType GetLineType() const { return m_LineType; }
  void SetLineType(LineType value);
  InputType GetInputType() const { return m_InputType; }
  void SetInputType(InputType value);
  int GetKeyboardType() const { return m_KeyboardType; }
  void SetKeyboardType(int value);
  CharacterValidation GetCharacterValidation() const { return m_CharacterValidation; }
  void SetCharacterValidation(CharacterValidation value);
  int GetCharacterLimit() const { return m_CharacterLimit; }
  void SetCharacterLimit(int value);  // 0 for none; a longer text stays as it is
  char16_t GetAsteriskChar() const { return m_AsteriskChar; }
  void SetAsteriskChar(char16_t value);
  float GetCaretBlinkRate() const { return m_CaretBlinkRate; }  // blinks a second; 0 for steady
  void SetCaretBlinkRate(float value);
  int GetCaretWidth() const { return m_CaretWidth; }
  void SetCaretWidth(int value);
  Color GetCaretColor() const;  // the label's colour unless customCaretColor
  void SetCaretColor(Color value);
  bool GetCustomCaretColor() const { return m_CustomCaretColor; }
  void SetCustomCaretColor(bool value);
  Color GetSelectionColor() const { return m_SelectionColor; }
  void SetSelectionColor(Color value);
  TextExtend* GetTextComponent() const { return m_TextComponent.Get(); }
  void SetTextComponent(const Handle<TextExtend>& value);
  Graphic* GetPlaceholder() const { return m_Placeholder.Get(); }
  void SetPlaceholder(const Handle<Graphic>& value);
  const std::shared_ptr<SubmitEvent>& GetOnEndEdit() const { return m_OnEndEdit; }
  void SetOnEndEdit(const std::shared_ptr<SubmitEvent>& value);
  const std::shared_ptr<OnChangeEvent>& GetOnValueChanged() const { return m_OnValueChanged; }
  void SetOnValueChanged(const std::shared_ptr<OnChangeEvent>& value);
  // onValueChange, a second name for the same event.
  const std::shared_ptr<OnChangeEvent>& GetOnValueChange() const { return m_OnValueChanged; }
  void SetOnValueChange(const std::shared_ptr<OnChangeEvent>& value) { SetOnValueChanged(value); }
  const OnValidateInput& GetOnValidateInput() const { return m_OnValidateInput; }
  void SetOnValidateInput(const OnValidateInput& value);
  bool GetReadOnly() const { return m_ReadOnly; }
  void SetReadOnly(bool value) { m_ReadOnly = value; }
  bool GetShouldHideMobileInput() const;  // always true where there is no on-screen keyboard
  void SetShouldHideMobileInput(bool value);

  bool isFocused() const { return m_AllowInput; }
  bool multiLine() const;
  bool wasCanceled() const { return m_WasCanceled; }
  // The focus; setting it sets anchor and focus. Writes are ignored while composing.
  int GetCaretPosition() const { return caretSelectPositionInternal(); }
  void SetCaretPosition(int value);
  int GetSelectionAnchorPosition() const { return caretPositionInternal(); }
  void SetSelectionAnchorPosition(int value);
  int GetSelectionFocusPosition() const { return caretSelectPositionInternal(); }
  void SetSelectionFocusPosition(int value);

  // Layout answers. The preferred sizes are those of the whole text, as the label shows it.
  float minWidth() const { return 0; }
  float preferredWidth();
  float flexibleWidth() const { return -1; }
  float minHeight() const { return 0; }
  float preferredHeight();
  float flexibleHeight() const { return -1; }
  int layoutPriority() const { return 1; }
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}

  // Focus, asked for now and taken at the next late update, and its end.
  void ActivateInputField();
  void DeactivateInputField();
  void MoveTextStart(bool shift);
  void MoveTextEnd(bool shift);
  void ForceLabelUpdate() { UpdateLabel(); }
  void ProcessEvent(Event& e) { KeyPressed(e); }
  Vector2 ScreenToLocal(Vector2 screen) const;

  // The event system's callbacks, which scripts may also call to feed an event by hand.
  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;

  // The caret and the highlight are drawn at the late pre-render step.
  void Rebuild(CanvasUpdate update) override;
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}

  // Typing and pasting: through validation into the text at the caret.
  virtual void Append(std::u16string_view input);
  virtual void Append(char16_t input);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void DoStateTransition(SelectionState state, bool instant) override;

  // Tells which character a validation lets in, changed in case or not, or 0.
  char16_t Validate(const std::u16string& text, int pos, char16_t ch) const;

 private:
  friend class InputFieldInspector;  // for tests of the invariants

  void OnLateFrame() override;

  // input_field_extend.cpp
  void ApplyContentType();
  void EnforceContentType();  // a setting that the preset covers makes the content type Custom
  std::u16string_view CompositionText() const;
  int caretPositionInternal() const;
  int caretSelectPositionInternal() const;
  void SetCaretPositionInternal(int value);
  void SetCaretSelectPositionInternal(int value);
  bool hasSelection() const { return caretPositionInternal() != caretSelectPositionInternal(); }
  int ClampPos(int pos) const;
  TextGenerator& cachedInputTextGenerator() { return m_InputTextCache; }
  void RegisterLabelCallbacks(bool registered);
  InputModule* CurrentInputModule() const;
  bool HasFont() const;

  // input_field_validation.cpp
  bool IsValidChar(char16_t c) const;
  char16_t ValidateWith(const std::u16string& text, int pos, char16_t ch) const;
  bool HasValidator() const;

  // input_field_editing.cpp
  void RebuildFromKeyboardText(const std::u16string& val);
  void Insert(char16_t c);
  void Delete();
  void Backspace();
  void ForwardSpace();
  std::u16string GetSelectedString() const;
  void SendOnValueChanged();
  void SendOnSubmit();
  void MoveLeft(bool shift, bool ctrl);
  void MoveRight(bool shift, bool ctrl);
  void MoveUp(bool shift, bool goToFirstChar = true);
  void MoveDown(bool shift, bool goToLastChar = true);
  int FindtPrevWordBegin() const;
  int FindtNextWordBegin() const;
  int LineUpCharacterPosition(int originalPos, bool goToFirstChar);
  int LineDownCharacterPosition(int originalPos, bool goToLastChar);
  void SelectAll();

  // input_field_pointer.cpp
  bool MayDrag(const PointerEventData& eventData) const;
  int GetCharacterIndexFromPosition(Vector2 pos);
  int GetUnclampedCharacterLineFromPosition(Vector2 pos, const TextGenerator& generator) const;
  Routine MouseDragOutsideRect(std::shared_ptr<PointerEventData> eventData);

  // input_field_label.cpp
  void UpdateLabel();
  void SetDrawRangeToContainCaretPosition(int caretPos);
  void MarkGeometryAsDirty();
  void UpdateGeometry();
  void AssignPositioningIfNeeded();
  void OnFillVBO(MeshBuilder& vbo);
  void GenerateCaret(MeshBuilder& vbo, Vector2 roundingOffset);
  void GenerateHightlight(MeshBuilder& vbo, Vector2 roundingOffset);
  void SetCaretVisible();
  void SetCaretActive();
  Routine CaretBlink();

  // input_field_keyboard.cpp
  void ActivateInputFieldInternal();
  void SyncOnScreenKeyboard();
  EditState KeyPressed(const Event& evt);
  void TypeCharacter(char16_t c);
  void Deselect();  // the deselect handling, as without event data

  // Stored settings.
  Handle<TextExtend> m_TextComponent;
  Handle<Graphic> m_Placeholder;
  ContentType m_ContentType = ContentType::Standard;
  InputType m_InputType = InputType::Standard;
  char16_t m_AsteriskChar = u'*';
  int m_KeyboardType = OnScreenKeyboard::Default;
  LineType m_LineType = LineType::SingleLine;
  bool m_HideMobileInput = false;
  CharacterValidation m_CharacterValidation = CharacterValidation::None;
  int m_CharacterLimit = 0;
  std::shared_ptr<SubmitEvent> m_OnEndEdit = std::make_shared<SubmitEvent>();
  std::shared_ptr<OnChangeEvent> m_OnValueChanged = std::make_shared<OnChangeEvent>();
  OnValidateInput m_OnValidateInput;
  Color m_CaretColor{50 / 255.0F, 50 / 255.0F, 50 / 255.0F, 1};
  bool m_CustomCaretColor = false;
  Color m_SelectionColor{168 / 255.0F, 206 / 255.0F, 1, 192 / 255.0F};
  std::u16string m_Text;
  float m_CaretBlinkRate = 0.85F;
  int m_CaretWidth = 1;
  bool m_ReadOnly = false;

  std::shared_ptr<OnScreenKeyboard> m_Keyboard;
  int m_CaretPosition = 0;        // the anchor of the selection
  int m_CaretSelectPosition = 0;  // its focus, which the label keeps in view
  Handle<RectTransform> caretRectTrans;
  std::array<UIVertex, 4> m_CursorVerts{};
  TextGenerator m_InputTextCache;  // the whole shown text, for scrolling and moving by lines
  Handle<CanvasRenderer> m_CachedInputRenderer;
  bool m_PreventFontCallback = false;
  MeshBuilder m_Mesh;  // the caret or the highlight
  bool m_AllowInput = false;
  bool m_ShouldActivateNextUpdate = false;
  bool m_UpdateDrag = false;
  bool m_DragPositionOutOfBounds = false;
  bool m_CaretVisible = false;
  RoutineId m_BlinkCoroutine;
  double m_BlinkStartTime = 0;  // real seconds
  int m_DrawStart = 0;          // the shown part of the text, from here
  int m_DrawEnd = 0;            // to here, exclusive
  RoutineId m_DragCoroutine;
  std::u16string m_OriginalText;  // as the edit began, for a cancel to put back
  bool m_WasCanceled = false;
  bool m_HasDoneFocusTransition = false;
  const std::shared_ptr<Event> m_ProcessingEvent = std::make_shared<Event>();

  Action geometryListener_;
  Action labelListener_;
};

}  // namespace kv
