#pragma once
// The mail in which a learner asks the authors about a lesson: its subject and plain-text body
// in the interface language, and the "mailto:" link that hands it to the user's mail program.

#include <string>

namespace app {

struct QuestionMail {
    std::string subject;
    std::string body;  ///< plain text, with blank lines left for the question
};

/// The mail about `lesson` of `chapter` (both 1-based) in the interface language.
QuestionMail questionMail(bool english, int chapter, int lesson);

/// "mailto:" + `recipient` + "?subject=I have a question&body=" + the body of `questionMail`,
/// the whole link percent-escaped by `percentEscaped`. The subject of a link is always the
/// English one, without the smile of the composed mail.
std::string questionMailLink(const std::string& recipient, bool english, int chapter, int lesson);

/// `text` with every UTF-8 byte outside the characters a URL query may hold written as "%XX"
/// (upper-case hex). Kept as they are: ASCII letters and digits and
///     ! $ & ' ( ) * + , - . / : ; = ? @ _ ~
/// Escaped: everything else, among it space, " # % < > [ \ ] ^ ` { | }, control characters and
/// every byte of a non-ASCII character.
/// A mail address percent-escaped for a mailto link: nothing in it can start the query.
std::string addressEscaped(const std::string& recipient);
std::string percentEscaped(const std::string& text);

}  // namespace app
