/*
 * Gives SVG text to the parser and looks at what it reports. Each refused construct runs as its
 * own parameterised test and must yield exactly one finding with the right line and wording, while
 * a picture made of supported parts must yield none. The remaining tests cover the rewriting of
 * the root tag for a drawing size and the check that tells SVG text from raster bytes.
 */
#include "app/common/SvgPicture.h"

#include <gtest/gtest.h>

namespace {

using dh::app::SvgPicture;

std::string Svg(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n" + body + "\n</svg>\n";
}

// One picture that must be refused; the name becomes the suffix of the test's name, so it has to
// be unique and made of letters and digits.
struct Refused {
  const char* name;
  std::string text;
  // Counted from 1 over the whole text, including the line that Svg puts before the body.
  int line;
  const char* message;  // a part of the finding's sentence
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Refused.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const Refused& c, std::ostream* out) {
  *out << c.name;
}

class SvgRefusalTest : public ::testing::TestWithParam<Refused> {};

TEST_P(SvgRefusalTest, NamesTheElementAndItsLine) {
  const SvgPicture svg(GetParam().text);
  // One mistake must not set off further findings. The assertion also stops the test before an
  // empty list is indexed.
  ASSERT_EQ(svg.Findings().size(), 1u) << GetParam().text;
  EXPECT_EQ(svg.Findings()[0].line, GetParam().line);
  EXPECT_NE(svg.Findings()[0].message.find(GetParam().message), std::string::npos)
      << svg.Findings()[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    WhatTheGameDoesNotDraw, SvgRefusalTest,
    ::testing::Values(
        Refused{"Text", Svg("<rect width='5' height='5'/>\n<text x='1' y='5'>hi</text>"), 3,
                "<text> is not drawn"},
        Refused{"TextInsideAGroup", Svg("<g>\n<g><tspan>a</tspan></g></g>"), 3, "<tspan> is not drawn"},
        Refused{"Use", Svg("<use href='#a'/>"), 2, "<use> is not drawn"},
        Refused{"FilterElement", Svg("<defs><filter id='f'/></defs>"), 2, "<filter> is not drawn"},
        Refused{"FilterAttribute", Svg("<rect width='5' height='5' filter='url(#f)'/>"), 2,
                "the filter of <rect> is not drawn"},
        Refused{"FilterInStyle", Svg("<rect width='5' height='5' style='fill:red;filter:blur(2px)'/>"), 2,
                "the filter of <rect>"},
        Refused{"Mask", Svg("<mask id='m'></mask>"), 2, "<mask> is not drawn"},
        Refused{"MaskAttribute", Svg("<rect width='5' height='5' mask='x'/>"), 2, "the mask of <rect>"},
        Refused{"ClipPath", Svg("<clipPath id='c'></clipPath>"), 2, "<clipPath> is not drawn"},
        Refused{"ClipPathAttribute", Svg("<g clip-path='x'></g>"), 2, "the clip-path of <g>"},
        Refused{"Pattern", Svg("<defs>\n\n<pattern id='p'/></defs>"), 4, "<pattern> is not drawn"},
        Refused{"FillOfSomethingElse", Svg("<rect width='5' height='5' fill='url(#nothing)'/>"), 2,
                "url(#nothing) names no gradient"},
        Refused{"Image", Svg("<image href='x.png'/>"), 2, "<image> is not drawn"},
        Refused{"StyleSheet", Svg("<style>rect{fill:red}</style>"), 2, "<style> is not drawn"},
        Refused{"NestedSvg", Svg("<svg viewBox='0 0 1 1'></svg>"), 2, "an <svg> inside the picture"},
        Refused{"NoViewBox", "<svg width='10' height='10'><rect width='5' height='5'/></svg>", 1,
                "needs a viewBox"},
        Refused{"FlatViewBox", "<svg viewBox='0 0 10 0'><rect width='5' height='5'/></svg>", 1,
                "needs a viewBox"},
        Refused{"NotSvg", "<html><rect/></html>", 1, "must be an <svg> element, not <html>"},
        Refused{"NothingAtAll", "<!-- only a comment -->", 1, "there is no <svg> element"},
        Refused{"UnclosedElement", "<svg viewBox='0 0 1 1'>\n<g>\n<rect width='1' height='1'/>", 2,
                "<g> is never closed"},
        Refused{"WrongClose", Svg("<g>\n</rect></g>"), 3, "</rect> closes <g>"},
        Refused{"UnquotedValue", Svg("<rect width=5 height='5'/>"), 2, "has no quoted value"},
        Refused{"UnclosedComment", Svg("<!-- never ends"), 2, "a comment is never closed"},
        Refused{"SecondRoot", Svg("") + "<svg viewBox='0 0 1 1'></svg>", 4, "a second element"},
        Refused{"TextOutside", Svg("") + "stray", 4, "text outside the <svg> element"},
        Refused{"Entities", "<!DOCTYPE svg [<!ENTITY a 'b'>]>\n" + Svg(""), 1, "own declarations"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SvgPictureTest, AcceptsShapesGradientsTransformsAndAuthorsNotes) {
  // Collects what may surround or fill a picture without a finding: a byte order mark, an XML
  // declaration and a comment before the root, commas in the viewBox, foreign elements inside
  // metadata, a gradient that refers to another, and fills that name gradients defined in the
  // picture.
  const SvgPicture svg(
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- drawn by us -->\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0,0,40,20\" width=\"40\" height=\"20\">\n"
      "<title>a bin</title><metadata><rdf:RDF><x:y/></rdf:RDF></metadata>\n"
      "<defs><linearGradient id=\"g\" x1=\"0%\" x2=\"100%\"><stop offset=\"0\" "
      "stop-color=\"#fff\"/></linearGradient>"
      "<radialGradient id=\"r\" href=\"#g\" gradientUnits=\"userSpaceOnUse\"/></defs>\n"
      "<g transform=\"rotate(10 5 5)\"><path d=\"M0 0L10 10\" stroke=\"#000\" fill=\"url(#g)\"/>"
      "<circle r=\"2\" fill=\"url(#r)\"/><ellipse rx=\"1\" ry=\"2\"/><line x2=\"3\"/><polyline points=\"0,0 "
      "1,1\"/>"
      "<polygon points=\"0,0 1,1 0,1\"/><rect width=\"1\" height=\"1\" "
      "style=\"fill:#f00;stroke-width:2\"/></g>\n"
      "</svg>\n");
  // Each unexpected finding becomes a failure of its own, so one run shows them all.
  for (const auto& f : svg.Findings()) ADD_FAILURE() << "line " << f.line << ": " << f.message;
  EXPECT_EQ(svg.ViewWidth(), 40);
  EXPECT_EQ(svg.ViewHeight(), 20);
}

TEST(SvgPictureTest, DrawnAtASizeTheViewBoxStretchesToFillIt) {
  const SvgPicture svg(
      "<svg width='40' viewBox='0 0 40 20' height=\"20\" preserveAspectRatio='xMidYMid'><g/></svg>");
  // The root's own width, height and preserveAspectRatio are taken out, whichever quotes they use,
  // and new ones are put right after the tag name. The spaces around the removed attributes stay,
  // hence the doubled ones. With "none" the 40 x 20 view is stretched 7.5 times across and 2.5
  // times down.
  EXPECT_EQ(
      svg.AtSize(300, 50),
      "<svg width=\"300\" height=\"50\" preserveAspectRatio=\"none\"  viewBox='0 0 40 20'  ><g/></svg>");
}

TEST(SvgPictureTest, TellsMarkupFromRasterBytes) {
  EXPECT_TRUE(SvgPicture::LooksLikeSvg("  \n<svg/>"));
  // A byte order mark before the markup is skipped. The '<' also ends the hex escape; a letter
  // from a to f there would be read as part of it.
  EXPECT_TRUE(SvgPicture::LooksLikeSvg("\xEF\xBB\xBF<?xml?>"));
  EXPECT_FALSE(SvgPicture::LooksLikeSvg("\x89PNG\r\n"));
  EXPECT_FALSE(SvgPicture::LooksLikeSvg(""));
}

}  // namespace
