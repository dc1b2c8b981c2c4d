/*
 * Turns the records of four text actions into one message each and sends it off. When an item is
 * triggered, JoinEntries asks each record for its Text(), which joins the fields through
 * JoinValues, and the result goes to the director with the item's skip flag or sort order beside
 * it. Scripts find a value by its position, so the order of arguments in each Text() is the format
 * itself. The Describe lists name the fields for the type description and have no part in building
 * the message.
 */
#include "host/world/cutscene/talk_items.h"

#include "engine/base/describe.h"
#include "host/world/cutscene/kv_cutscene_director.h"
#include "host/world/cutscene/message_text.h"

namespace kv {

using Director = KvCutsceneDirector;

// The quoted names are separate from the members: renaming a member leaves the described name as
// it was.
const Type ShowTextByStory::MessageInfo::kType =
    Describe<MessageInfo>("ShowTextByStory.MessageInfo")
        .Field<&MessageInfo::msg>("msg")
        .Field<&MessageInfo::interval>("interval")
        .Field<&MessageInfo::hasColor>("hasColor")
        .Field<&MessageInfo::color>("color")
        .Field<&MessageInfo::fontSize>("fontSize");
const Type ShowTextByStory::kType = Describe<ShowTextByStory>("ShowTextByStory")
                                        .Field<&ShowTextByStory::info>("info")
                                        .Field<&ShowTextByStory::isCanSkip>("isCanSkip");

const Type ShowTextByTalk::MessageInfo::kType =
    Describe<MessageInfo>("ShowTextByTalk.MessageInfo")
        .Field<&MessageInfo::isAvater>("isAvater")
        .Field<&MessageInfo::name>("name")
        .Field<&MessageInfo::msg>("msg")
        .Field<&MessageInfo::interval>("interval")
        .Field<&MessageInfo::nameHasColor>("nameHasColor")
        .Field<&MessageInfo::nameColor>("nameColor")
        .Field<&MessageInfo::nameFontSize>("nameFontSize")
        .Field<&MessageInfo::msgHasColor>("msgHasColor")
        .Field<&MessageInfo::msgColor>("msgColor")
        .Field<&MessageInfo::msgFontSize>("msgFontSize");
const Type ShowTextByTalk::kType = Describe<ShowTextByTalk>("ShowTextByTalk")
                                       .Field<&ShowTextByTalk::info>("info")
                                       .Field<&ShowTextByTalk::isCanSkip>("isCanSkip");

// The outer class is part of the name because UIGlobalTalkWindow has a TalkInfo too, with other
// fields.
const Type UICommonTalkWindow::TalkInfo::kType =
    Describe<TalkInfo>("UICommonTalkWindow.TalkInfo")
        .Field<&TalkInfo::isLeft>("isLeft")
        .Field<&TalkInfo::headImagePath>("headImagePath")
        .Field<&TalkInfo::headName>("headName")
        .Field<&TalkInfo::talkText>("talkText")
        .Field<&TalkInfo::durationTime>("durationTime");
const Type UICommonTalkWindow::kType = Describe<UICommonTalkWindow>("UICommonTalkWindow")
                                           .Field<&UICommonTalkWindow::info>("info")
                                           .Field<&UICommonTalkWindow::sortOder>("sortOder");

const Type UIGlobalTalkWindow::TalkInfo::kType =
    Describe<TalkInfo>("UIGlobalTalkWindow.TalkInfo")
        .Field<&TalkInfo::isLeft>("isLeft")
        .Field<&TalkInfo::headImagePath>("headImagePath")
        .Field<&TalkInfo::headName>("headName")
        .Field<&TalkInfo::talkText>("talkText")
        .Field<&TalkInfo::beginTime>("beginTime")
        .Field<&TalkInfo::durationTime>("durationTime")
        .Field<&TalkInfo::talkId>("talkId");
const Type UIGlobalTalkWindow::kType = Describe<UIGlobalTalkWindow>("UIGlobalTalkWindow")
                                           .Field<&UIGlobalTalkWindow::info>("info")
                                           .Field<&UIGlobalTalkWindow::sortOder>("sortOder");

// The colour is written even when hasColor is false, so a record gives five values either way.
// "Hi", 2, true, opaque red and 20 become "Hi;2;True;RGBA(1.000, 0.000, 0.000, 1.000);20".
std::string ShowTextByStory::MessageInfo::Text() const {
  return JoinValues(msg, interval, hasColor, color, fontSize);
}

// Ten values, flags and colours included whatever the flags say. A colour has commas inside but no
// ";", so it stays one value when split.
std::string ShowTextByTalk::MessageInfo::Text() const {
  return JoinValues(isAvater, name, msg, interval, nameHasColor, nameColor, nameFontSize,
                    msgHasColor, msgColor, msgFontSize);
}

std::string UICommonTalkWindow::TalkInfo::Text() const {
  return JoinValues(isLeft, headImagePath, headName, talkText, durationTime);
}

// beginTime takes the fifth place, which pushes durationTime to the sixth, while in
// UICommonTalkWindow it is the fifth. The two forms cannot be read by the same positions.
std::string UIGlobalTalkWindow::TalkInfo::Text() const {
  return JoinValues(isLeft, headImagePath, headName, talkText, beginTime, durationTime, talkId);
}

// An item without records still makes its call, with an empty text.
void ShowTextByStory::Trigger() { Director::ShowTextByStory(JoinEntries(info), isCanSkip); }

void ShowTextByTalk::Trigger() { Director::ShowTextByTalk(JoinEntries(info), isCanSkip); }

// The sort order is an argument of its own and not part of the text, so it applies to all the
// records together.
void UICommonTalkWindow::Trigger() { Director::ShowCommonTalkWindow(JoinEntries(info), sortOder); }

void UIGlobalTalkWindow::Trigger() { Director::ShowGlobalTalkWindow(JoinEntries(info), sortOder); }

}  // namespace kv
