#pragma once
// The tool's dark theme: every colour the painter uses, by the part of the tool it belongs to.

#include "Colour.h"

namespace screens::palette {

// Window surfaces, from the deepest to the most raised.
inline constexpr Colour kDesk = rgb(0x1b1b1f);        // behind everything
inline constexpr Colour kWindow = rgb(0x262629);      // panels (navigator, inspector)
inline constexpr Colour kToolbar = rgb(0x2f2f33);     // the toolbar and tab bars
inline constexpr Colour kBar = rgb(0x2a2a2e);         // jump bar, filter bars
inline constexpr Colour kRaised = rgb(0x3a3a3f);      // buttons, fields, pills
inline constexpr Colour kRaisedHigh = rgb(0x4a4a50);  // hovered or pressed buttons
inline constexpr Colour kPopup = rgb(0x2c2c30);       // menus, popovers, sheets
inline constexpr Colour kSeparator = rgb(0x000000, 0.55);
inline constexpr Colour kHairline = rgb(0xffffff, 0.09);
inline constexpr Colour kShadow = rgb(0x000000, 0.45);

// Text.
inline constexpr Colour kText = rgb(0xe6e6e8);
inline constexpr Colour kTextStrong = rgb(0xffffff);
inline constexpr Colour kTextMuted = rgb(0x9a9aa0);
inline constexpr Colour kTextFaint = rgb(0x6c6c72);

// Accents.
inline constexpr Colour kAccent = rgb(0x2f7cf6);  // selection, default buttons
inline constexpr Colour kFocus = rgb(0x4b9bff);
inline constexpr Colour kRed = rgb(0xff5f57);
inline constexpr Colour kYellow = rgb(0xfebc2e);
inline constexpr Colour kGreen = rgb(0x28c840);
inline constexpr Colour kOrange = rgb(0xf5913d);
inline constexpr Colour kTeal = rgb(0x47c1bf);
inline constexpr Colour kIssueError = rgb(0xf04a4a);
inline constexpr Colour kIssueWarning = rgb(0xf2c13a);
inline constexpr Colour kRing = rgb(0xffb020);  // highlight rings that show the learner the target

// The code editor.
inline constexpr Colour kEditor = rgb(0x1e1f23);
inline constexpr Colour kEditorCurrentLine = rgb(0x25272d);
inline constexpr Colour kEditorSelection = rgb(0x3d5a8a);
inline constexpr Colour kGutterText = rgb(0x75757b);
inline constexpr Colour kCaret = rgb(0xf0f0f0);
inline constexpr Colour kBreakpoint = rgb(0x3478f6);
inline constexpr Colour kDebugLine = rgb(0x2f6d3b);
inline constexpr Colour kDebugLineLabel = rgb(0x3f9b52);

// Swift syntax, one colour per kind of token.
inline constexpr Colour kCodePlain = rgb(0xdedee2);
inline constexpr Colour kCodeKeyword = rgb(0xf2629f);
inline constexpr Colour kCodeType = rgb(0x8fd0ef);
inline constexpr Colour kCodeString = rgb(0xf07a64);
inline constexpr Colour kCodeNumber = rgb(0xd6c36c);
inline constexpr Colour kCodeComment = rgb(0x7c8a96);
inline constexpr Colour kCodeAttribute = rgb(0xd3925b);
inline constexpr Colour kCodeCall = rgb(0x7ec4a9);
inline constexpr Colour kCodeMember = rgb(0xb79cf0);

// The simulated phone and its apps (light, as apps are by default).
inline constexpr Colour kPhoneBody = rgb(0x141416);
inline constexpr Colour kPhoneRim = rgb(0x5a5a60);
inline constexpr Colour kAppBackground = rgb(0xffffff);
inline constexpr Colour kAppGroupedBackground = rgb(0xf2f2f7);
inline constexpr Colour kAppText = rgb(0x000000);
inline constexpr Colour kAppSecondary = rgb(0x8a8a8e);
inline constexpr Colour kAppSeparator = rgb(0xc6c6c8);
inline constexpr Colour kAppTint = rgb(0x0a7aff);
inline constexpr Colour kAppFill = rgb(0xe9e9eb);
inline constexpr Colour kAppSwitchOn = rgb(0x34c759);
inline constexpr Colour kKeyboard = rgb(0xd1d3d9);
inline constexpr Colour kKey = rgb(0xffffff);
inline constexpr Colour kKeyDark = rgb(0xabb0bb);

}  // namespace screens::palette
