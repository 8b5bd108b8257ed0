/*
 * Finds the known name nearest to a mistyped one and words it as a message ending. DidYouMean asks
 * ClosestName, which keeps the lowest edit distance within a limit that depends on the length of
 * the given name.
 */
#include "engine/scene/Suggest.h"

#include <algorithm>
#include <cctype>

namespace dh {

namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Edits (insert, delete, change, swap of neighbours) between a and b, ignoring case; stops
// counting past `limit`.
std::size_t Distance(std::string_view a, std::string_view b, std::size_t limit) {
  // The difference in length is the least number of edits possible, so names too far apart skip
  // the table.
  if (a.size() > b.size() + limit || b.size() > a.size() + limit) return limit + 1;
  // d[i][j] is the number of edits between the first i letters of a and the first j of b.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // Swapped neighbours count as one edit, so "form" is 1 away from "from" instead of 2.
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

std::string ClosestName(std::string_view given, const std::vector<std::string>& known) {
  if (given.size() > 200) return "";  // not a typing slip; keeps the work small
  // Under four letters the limit is 0, so only a difference in case is suggested; two edits could
  // turn a short name into almost anything.
  const std::size_t limit = given.size() >= 4 ? 2 : 0;
  std::string best;
  // Starting one above the limit lets the strict comparison below reject distances past it; on a
  // tie the earlier name in the list stays.
  std::size_t bestDistance = limit + 1;
  for (const std::string& name : known) {
    if (name == given) continue;
    std::size_t d = Distance(given, name, limit);
    if (d < bestDistance) {
      best = name;
      bestDistance = d;
    }
  }
  return best;
}

std::string DidYouMean(std::string_view given, const std::vector<std::string>& known) {
  std::string close = ClosestName(given, known);
  return close.empty() ? "" : "; did you mean '" + close + "'?";
}

}  // namespace dh
