#pragma once
// The text a tip is spoken as. Chinese speech voices misread some characters and words of
// programming texts ("重" of "重命名", "行" of "代码行", symbols), so before speaking a Chinese
// tip its author's pairs and a fixed list of respellings are applied. English is spoken as
// written.

#include <string>

namespace app {

/// The spoken form of `tip`: the part before "||", with the pairs after it ("search,replacement"
/// separated by "|") and then the fixed respellings applied, for Chinese only.
std::string spokenText(const std::string& tip, bool english);

}  // namespace app
