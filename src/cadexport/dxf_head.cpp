#include "cadexport/dxf_head.h"

#include <initializer_list>

#include "platform/failure.h"

namespace cadexport {

namespace {

// One group pair. Reals stay the texts the drawing format fixes: nothing here
// formats a floating-point number.
struct Group {
    int code;
    std::string_view text;
    int number;
    bool integer;
};

constexpr Group T(int code, std::string_view text) { return {code, text, 0, false}; }
constexpr Group I(int code, int number) { return {code, {}, number, true}; }

int integer_width(int code) {
    if (code == 90) return 9;
    if (code == 62 || code == 67 || (code >= 70 && code <= 78) || (code >= 170 && code <= 178) ||
        (code >= 270 && code <= 275) || (code >= 280 && code <= 288))
        return 6;
    platform::fail("DXF ファイルの頭部を作れません：グループ " + std::to_string(code) + " は整数を持ちません");
}

std::string right_aligned(const std::string& digits, std::size_t width) {
    if (digits.size() >= width) return digits;
    return std::string(width - digits.size(), ' ') + digits;
}

class HeadBuilder {
public:
    explicit HeadBuilder(std::vector<std::string>& lines) : lines_(lines) {}

    void group(const Group& g) {
        lines_.push_back(right_aligned(std::to_string(g.code), 3));
        if (g.integer)
            lines_.push_back(right_aligned(std::to_string(g.number), integer_width(g.code)));
        else
            lines_.emplace_back(g.text);
    }

    void groups(std::initializer_list<Group> gs) {
        for (const Group& g : gs) group(g);
    }

    void variable(std::string_view name, std::initializer_list<Group> values) {
        group(T(9, name));
        groups(values);
    }

    void table_head(std::string_view name, std::string_view handle, int max_entries) {
        groups({T(0, "TABLE"), T(2, name), T(5, handle), T(100, "AcDbSymbolTable"),
                I(70, max_entries)});
    }

    // A stretch that ends one line early or late would shift every later pair.
    void at(int head_line) const {
        const int next = static_cast<int>(lines_.size()) + 1;
        if (next != head_line)
            platform::fail("DXF ファイルの頭部を作れません：" + std::to_string(head_line) + " 行目の位置が " +
                           std::to_string(next) + " 行目です");
    }

private:
    std::vector<std::string>& lines_;
};

// Lines 1..572: the HEADER section's opening and its first 132 variables.
void header_first_variables(HeadBuilder& b) {
    b.at(1);
    b.groups({T(0, "SECTION"), T(2, "HEADER")});
    b.at(5);
    b.variable("$ACADVER", {T(1, "AC1014")});
    b.variable("$ACADMAINTVER", {I(70, 0)});
    b.variable("$DWGCODEPAGE", {T(3, "ANSI_932")});
    b.variable("$INSBASE", {T(10, "0.0"), T(20, "0.0"), T(30, "0.0")});
    b.variable("$EXTMIN", {T(10, "-99.172933"), T(20, "54.770134"), T(30, "0.0")});
    b.variable("$EXTMAX", {T(10, "192.267391"), T(20, "260.150612"), T(30, "0.0")});
    b.variable("$LIMMIN", {T(10, "0.0"), T(20, "0.0")});
    b.variable("$LIMMAX", {T(10, "12.0"), T(20, "9.0")});
    b.variable("$ORTHOMODE", {I(70, 0)});
    b.variable("$REGENMODE", {I(70, 1)});
    b.variable("$FILLMODE", {I(70, 1)});
    b.variable("$QTEXTMODE", {I(70, 0)});
    b.variable("$MIRRTEXT", {I(70, 1)});
    b.variable("$DRAGMODE", {I(70, 2)});
    b.variable("$LTSCALE", {T(40, "1.0")});
    b.variable("$OSMODE", {I(70, 0)});
    b.variable("$ATTMODE", {I(70, 1)});
    b.variable("$TEXTSIZE", {T(40, "0.2")});
    b.variable("$TRACEWID", {T(40, "0.05")});
    b.variable("$TEXTSTYLE", {T(7, "STANDARD")});
    b.variable("$CLAYER", {T(8, "0")});
    b.variable("$CELTYPE", {T(6, "CONTINUOUS")});
    b.variable("$CECOLOR", {I(62, 256)});
    b.variable("$CELTSCALE", {T(40, "1.0")});
    b.variable("$DELOBJ", {I(70, 1)});
    b.variable("$DISPSILH", {I(70, 0)});
    b.at(125);
    b.variable("$DIMSCALE", {T(40, "1.0")});
    b.variable("$DIMASZ", {T(40, "0.18")});
    b.variable("$DIMEXO", {T(40, "0.0625")});
    b.variable("$DIMDLI", {T(40, "0.38")});
    b.variable("$DIMRND", {T(40, "0.0")});
    b.variable("$DIMDLE", {T(40, "0.0")});
    b.variable("$DIMEXE", {T(40, "0.18")});
    b.variable("$DIMTP", {T(40, "0.0")});
    b.variable("$DIMTM", {T(40, "0.0")});
    b.variable("$DIMTXT", {T(40, "0.18")});
    b.variable("$DIMCEN", {T(40, "0.09")});
    b.variable("$DIMTSZ", {T(40, "0.0")});
    b.variable("$DIMTOL", {I(70, 0)});
    b.variable("$DIMLIM", {I(70, 0)});
    b.variable("$DIMTIH", {I(70, 1)});
    b.variable("$DIMTOH", {I(70, 1)});
    b.variable("$DIMSE1", {I(70, 0)});
    b.variable("$DIMSE2", {I(70, 0)});
    b.variable("$DIMTAD", {I(70, 0)});
    b.variable("$DIMZIN", {I(70, 0)});
    b.variable("$DIMBLK", {T(1, "")});
    b.variable("$DIMASO", {I(70, 1)});
    b.variable("$DIMSHO", {I(70, 1)});
    b.variable("$DIMPOST", {T(1, "")});
    b.variable("$DIMAPOST", {T(1, "")});
    b.variable("$DIMALT", {I(70, 0)});
    b.variable("$DIMALTD", {I(70, 2)});
    b.variable("$DIMALTF", {T(40, "25.4")});
    b.variable("$DIMLFAC", {T(40, "1.0")});
    b.variable("$DIMTOFL", {I(70, 0)});
    b.variable("$DIMTVP", {T(40, "0.0")});
    b.variable("$DIMTIX", {I(70, 0)});
    b.variable("$DIMSOXD", {I(70, 0)});
    b.variable("$DIMSAH", {I(70, 0)});
    b.variable("$DIMBLK1", {T(1, "")});
    b.variable("$DIMBLK2", {T(1, "")});
    b.variable("$DIMSTYLE", {T(2, "STANDARD")});
    b.variable("$DIMCLRD", {I(70, 0)});
    b.variable("$DIMCLRE", {I(70, 0)});
    b.variable("$DIMCLRT", {I(70, 0)});
    b.variable("$DIMTFAC", {T(40, "1.0")});
    b.variable("$DIMGAP", {T(40, "0.09")});
    b.variable("$DIMJUST", {I(70, 0)});
    b.variable("$DIMSD1", {I(70, 0)});
    b.variable("$DIMSD2", {I(70, 0)});
    b.variable("$DIMTOLJ", {I(70, 1)});
    b.variable("$DIMTZIN", {I(70, 0)});
    b.variable("$DIMALTZ", {I(70, 0)});
    b.variable("$DIMALTTZ", {I(70, 0)});
    b.variable("$DIMFIT", {I(70, 3)});
    b.variable("$DIMUPT", {I(70, 0)});
    b.variable("$DIMUNIT", {I(70, 2)});
    b.variable("$DIMDEC", {I(70, 4)});
    b.variable("$DIMTDEC", {I(70, 4)});
    b.variable("$DIMALTU", {I(70, 2)});
    b.variable("$DIMALTTD", {I(70, 2)});
    b.variable("$DIMTXSTY", {T(7, "STANDARD")});
    b.variable("$DIMAUNIT", {I(70, 0)});
    b.at(357);
    b.variable("$LUNITS", {I(70, 2)});
    b.variable("$LUPREC", {I(70, 4)});
    b.variable("$SKETCHINC", {T(40, "0.1")});
    b.variable("$FILLETRAD", {T(40, "0.0")});
    b.variable("$AUNITS", {I(70, 0)});
    b.variable("$AUPREC", {I(70, 0)});
    b.variable("$MENU", {T(1, "acad")});
    b.variable("$ELEVATION", {T(40, "0.0")});
    b.variable("$PELEVATION", {T(40, "0.0")});
    b.variable("$THICKNESS", {T(40, "0.0")});
    b.variable("$LIMCHECK", {I(70, 0)});
    b.variable("$BLIPMODE", {I(70, 0)});
    b.variable("$CHAMFERA", {T(40, "0.0")});
    b.variable("$CHAMFERB", {T(40, "0.0")});
    b.variable("$CHAMFERC", {T(40, "0.0")});
    b.variable("$CHAMFERD", {T(40, "0.0")});
    b.variable("$SKPOLY", {I(70, 0)});
    b.variable("$TDCREATE", {T(40, "0.0000000000")});
    b.variable("$TDUPDATE", {T(40, "0.0000000000")});
    b.variable("$TDINDWG", {T(40, "0.0000000000")});
    b.variable("$TDUSRTIMER", {T(40, "0.0000000000")});
    b.variable("$USRTIMER", {I(70, 1)});
    b.variable("$ANGBASE", {T(50, "0.0")});
    b.variable("$ANGDIR", {I(70, 0)});
    b.variable("$PDMODE", {I(70, 0)});
    b.variable("$PDSIZE", {T(40, "0.0")});
    b.variable("$PLINEWID", {T(40, "0.0")});
    b.variable("$COORDS", {I(70, 1)});
    b.variable("$SPLFRAME", {I(70, 0)});
    b.variable("$SPLINETYPE", {I(70, 6)});
    b.variable("$SPLINESEGS", {I(70, 8)});
    b.variable("$ATTDIA", {I(70, 0)});
    b.variable("$ATTREQ", {I(70, 1)});
    b.variable("$HANDLING", {I(70, 1)});
    b.at(493);
    b.variable("$HANDSEED", {T(5, "A7")});
    b.variable("$SURFTAB1", {I(70, 6)});
    b.variable("$SURFTAB2", {I(70, 6)});
    b.variable("$SURFTYPE", {I(70, 6)});
    b.variable("$SURFU", {I(70, 6)});
    b.variable("$SURFV", {I(70, 6)});
    b.variable("$UCSNAME", {T(2, "")});
    b.variable("$UCSORG", {T(10, "0.0"), T(20, "0.0"), T(30, "0.0")});
    b.variable("$UCSXDIR", {T(10, "1.0"), T(20, "0.0"), T(30, "0.0")});
    b.variable("$UCSYDIR", {T(10, "0.0"), T(20, "1.0"), T(30, "0.0")});
    b.variable("$PUCSNAME", {T(2, "")});
    b.variable("$PUCSORG", {T(10, "0.0"), T(20, "0.0"), T(30, "0.0")});
    b.variable("$PUCSXDIR", {T(10, "1.0"), T(20, "0.0"), T(30, "0.0")});
    b.variable("$PUCSYDIR", {T(10, "0.0"), T(20, "1.0"), T(30, "0.0")});
}

// Lines 573..632: user values, view and shading.
void header_user_and_view_variables(HeadBuilder& b) {
    b.at(573);
    b.variable("$USERI1", {I(70, 0)});
    b.variable("$USERI2", {I(70, 0)});
    b.variable("$USERI3", {I(70, 0)});
    b.variable("$USERI4", {I(70, 0)});
    b.variable("$USERI5", {I(70, 0)});
    b.variable("$USERR1", {T(40, "0.0")});
    b.variable("$USERR2", {T(40, "0.0")});
    b.variable("$USERR3", {T(40, "0.0")});
    b.variable("$USERR4", {T(40, "0.0")});
    b.variable("$USERR5", {T(40, "0.0")});
    b.variable("$WORLDVIEW", {I(70, 1)});
    b.variable("$SHADEDGE", {I(70, 3)});
    b.variable("$SHADEDIF", {I(70, 70)});
    b.variable("$TILEMODE", {I(70, 1)});
    b.variable("$MAXACTVP", {I(70, 48)});
}

// Lines 633..718: paper space, units, multilines; then the HEADER section ends.
void header_paper_space_variables(HeadBuilder& b) {
    b.at(633);
    b.variable("$PINSBASE", {T(10, "0.0"), T(20, "0.0"), T(30, "0.0")});
    b.variable("$PLIMCHECK", {I(70, 0)});
    b.variable("$PEXTMIN", {T(10, "1.000000E+20"), T(20, "1.000000E+20"), T(30, "1.000000E+20")});
    b.variable("$PEXTMAX",
               {T(10, "-1.000000E+20"), T(20, "-1.000000E+20"), T(30, "-1.000000E+20")});
    b.variable("$PLIMMIN", {T(10, "0.0"), T(20, "0.0")});
    b.variable("$PLIMMAX", {T(10, "12.0"), T(20, "9.0")});
    b.variable("$UNITMODE", {I(70, 0)});
    b.variable("$VISRETAIN", {I(70, 1)});
    b.variable("$PLINEGEN", {I(70, 0)});
    b.variable("$PSLTSCALE", {I(70, 1)});
    b.variable("$TREEDEPTH", {I(70, 3020)});
    b.variable("$PICKSTYLE", {I(70, 1)});
    b.variable("$CMLSTYLE", {T(2, DXF_MLINE_STYLE)});
    b.variable("$CMLJUST", {I(70, 0)});
    b.variable("$CMLSCALE", {T(40, "1.0")});
    b.variable("$PROXYGRAPHICS", {I(70, 1)});
    b.variable("$MEASUREMENT", {I(70, 0)});
    b.at(717);
    b.groups({T(0, "ENDSEC")});
}

// Lines 719..738.
void classes_section(HeadBuilder& b) {
    b.at(719);
    b.groups({
        T(0, "SECTION"),
        T(2, "CLASSES"),
        T(0, "CLASS"),
        T(1, DXF_POLYLINE_TYPE),
        T(2, DXF_POLYLINE_SUBCLASS),
        T(3, "AutoCAD"),
        I(90, 0),
        I(280, 0),
        I(281, 1),
        T(0, "ENDSEC"),
    });
}

// Lines 739..832: TABLES opens with the one active viewport.
void viewport_table(HeadBuilder& b) {
    b.at(739);
    b.groups({T(0, "SECTION"), T(2, "TABLES")});
    b.table_head("VPORT", "8", 2);
    b.at(753);
    b.groups({
        T(0, "VPORT"),      T(5, "A6"),          T(100, "AcDbSymbolTableRecord"),
        T(100, "AcDbViewportTableRecord"),       T(2, "*ACTIVE"),
        I(70, 0),
        T(10, "0.0"),       T(20, "0.0"),
        T(11, "1.0"),       T(21, "1.0"),
        T(12, "96.133696"), T(22, "130.075306"),
        T(13, "0.0"),       T(23, "0.0"),
        T(14, "1.0"),       T(24, "1.0"),
        T(15, "0.0"),       T(25, "0.0"),
        T(16, "0.0"),       T(26, "0.0"),        T(36, "1.0"),
        T(17, "0.0"),       T(27, "0.0"),        T(37, "0.0"),
        T(40, "264.486456"),
        T(41, "1.841226"),
        T(42, "50.0"),
        T(43, "0.0"),
        T(44, "0.0"),
        T(50, "0.0"),
        T(51, "0.0"),
        I(71, 0),
        I(72, 100),
        I(73, 1),
        I(74, 1),
        I(75, 0),
        I(76, 0),
        I(77, 0),
        I(78, 0),
    });
    b.at(831);
    b.groups({T(0, "ENDTAB")});
}

// One line-type record: ten fixed pairs, then a (49, 74) pair per element.
void line_type(HeadBuilder& b, std::string_view name, std::string_view handle,
               std::string_view description, int element_count, std::string_view total_length,
               std::initializer_list<std::string_view> elements) {
    if (static_cast<std::size_t>(element_count) != elements.size())
        platform::fail("DXF ファイルの頭部を作れません：線種 " + std::string(name) + " の要素数が違います");
    b.groups({T(0, "LTYPE"), T(5, handle), T(100, "AcDbSymbolTableRecord"),
              T(100, "AcDbLinetypeTableRecord"), T(2, name), I(70, 0), T(3, description),
              I(72, 65), I(73, element_count), T(40, total_length)});
    for (std::string_view length : elements) b.groups({T(49, length), I(74, 0)});
}

// Lines 833..902. Nine, not eleven: BYBLOCK and BYLAYER are not counted.
void line_type_table_and_fixed_types(HeadBuilder& b) {
    b.at(833);
    b.table_head("LTYPE", "5", 9);
    b.at(843);
    line_type(b, "BYBLOCK", "12", "", 0, "0.0", {});
    line_type(b, "BYLAYER", "13", "", 0, "0.0", {});
    line_type(b, "CONTINUOUS", "14", "実線", 0, "0.0", {});
}

// Lines 903..986. The descriptions keep their trailing blanks.
void dashed_line_types(HeadBuilder& b) {
    b.at(903);
    line_type(b, "DASHED1", "1F", "--  --  --  --  --  --  --  --  ", 2, "2.5", {"1.25", "-1.25"});
    line_type(b, "DASHED2", "20", "----    ----    ----    ----    ", 2, "5.0", {"2.5", "-2.5"});
    line_type(b, "DASHED3", "21", "------  ------  ------  ------  ", 2, "5.0", {"3.75", "-1.25"});
}

// Lines 987..1058.
void centre_line_types(HeadBuilder& b) {
    b.at(987);
    line_type(b, "CENTER1", "22", "----- - ----- - ----- - ----- - ", 4, "10.0",
              {"6.25", "-1.25", "1.25", "-1.25"});
    line_type(b, "CENTER2", "23", "----------  --  ----------  --  ", 4, "20.0",
              {"12.5", "-2.5", "2.5", "-2.5"});
}

// Lines 1059..1176, closing the line-type table.
void phantom_and_dot_line_types(HeadBuilder& b) {
    b.at(1059);
    line_type(b, "PHANTOM1", "24", "--- - - --- - - --- - - --- - - ", 6, "10.0",
              {"3.75", "-1.25", "1.25", "-1.25", "1.25", "-1.25"});
    line_type(b, "PHANTOM2", "25", "--------  -  -  --------  -  -  ", 6, "20.0",
              {"10.0", "-2.5", "1.25", "-2.5", "1.25", "-2.5"});
    line_type(b, "DOT", "26", "-   -   -   -   -   -   -   -   ", 2, "2.5", {"0.625", "-1.875"});
    b.at(1175);
    b.groups({T(0, "ENDTAB")});
}

void layer(HeadBuilder& b, std::string_view name, std::string_view handle, int colour) {
    b.groups({T(0, "LAYER"), T(5, handle), T(100, "AcDbSymbolTableRecord"),
              T(100, "AcDbLayerTableRecord"), T(2, name), I(70, 0), I(62, colour),
              T(6, "CONTINUOUS")});
}

// Lines 1177..1386. Layer colours follow the pens 0..7, not the layer numbers.
void layer_and_text_style_tables(HeadBuilder& b, const std::string& dxf_font) {
    b.at(1177);
    b.table_head("LAYER", "2", 10);
    b.at(1187);
    layer(b, "0", "E", 7);
    layer(b, "LAY00", "27", 7);
    layer(b, "LAY01", "28", 5);
    layer(b, "LAY02", "29", 3);
    layer(b, "LAY03", "2A", 4);
    layer(b, "LAY04", "2B", 1);
    layer(b, "LAY05", "2C", 6);
    layer(b, "LAY06", "2D", 2);
    layer(b, "LAY07", "2E", 7);
    layer(b, "LAY08", "2F", 7);
    b.at(1347);
    b.groups({T(0, "ENDTAB")});
    b.table_head("STYLE", "3", 1);
    b.at(1359);
    b.groups({
        T(0, "STYLE"),
        T(5, "F"),
        T(100, "AcDbSymbolTableRecord"),
        T(100, "AcDbTextStyleTableRecord"),
        T(2, "STANDARD"),
        I(70, 0),
        T(40, "0.0"),
        T(41, "1.0"),
        T(50, "0.0"),
        I(71, 0),
        T(42, "0.0"),
        T(3, dxf_font),
        T(4, "BIGFONT"),
    });
    b.at(1385);
    b.groups({T(0, "ENDTAB")});
}

void block_record(HeadBuilder& b, std::string_view name, std::string_view handle) {
    b.groups({T(0, "BLOCK_RECORD"), T(5, handle), T(100, "AcDbSymbolTableRecord"),
              T(100, "AcDbBlockTableRecord"), T(2, name)});
}

// Lines 1387..1602: the other tables, then TABLES ends.
void remaining_tables(HeadBuilder& b) {
    b.at(1387);
    b.table_head("VIEW", "6", 0);
    b.groups({T(0, "ENDTAB")});
    b.table_head("UCS", "7", 0);
    b.groups({T(0, "ENDTAB")});
    b.at(1411);
    b.table_head("APPID", "9", 1);
    b.groups({T(0, "APPID"), T(5, "10"), T(100, "AcDbSymbolTableRecord"),
              T(100, "AcDbRegAppTableRecord"), T(2, "ACAD"), I(70, 0)});
    b.groups({T(0, "ENDTAB")});
    b.at(1435);
    b.table_head("DIMSTYLE", "A", 1);
    b.at(1445);
    // The handle goes under 105: within this record group 5 is DIMBLK.
    b.groups({
        T(0, "DIMSTYLE"), T(105, "9D"), T(100, "AcDbSymbolTableRecord"),
        T(100, "AcDbDimStyleTableRecord"), T(2, "STANDARD"), I(70, 0),
        T(3, ""),       T(4, ""),      T(5, ""),       T(6, ""),       T(7, ""),
        T(40, "1.0"),   T(41, "0.18"), T(42, "0.0625"), T(43, "0.38"), T(44, "0.18"),
        T(45, "0.0"),   T(46, "0.0"),  T(47, "0.0"),   T(48, "0.0"),
        T(140, "0.18"), T(141, "0.09"), T(142, "0.0"), T(143, "25.4"), T(144, "1.0"),
        T(145, "0.0"),  T(146, "1.0"), T(147, "0.09"),
        I(71, 0),   I(72, 0),   I(73, 1),   I(74, 1),   I(75, 0),   I(76, 0),   I(77, 0),
        I(78, 0),
        I(170, 0),  I(171, 2),  I(172, 0),  I(173, 0),  I(174, 0),  I(175, 0),  I(176, 0),
        I(177, 0),  I(178, 0),
        I(270, 2),  I(271, 4),  I(272, 4),  I(273, 2),  I(274, 2),
        T(340, "F"),
        I(275, 0),
        I(280, 0),  I(281, 0),  I(282, 0),  I(283, 1),  I(284, 0),  I(285, 0),  I(286, 0),
        I(287, 3),  I(288, 0),
    });
    b.at(1567);
    b.groups({T(0, "ENDTAB")});
    b.table_head("BLOCK_RECORD", "1", 0);
    b.at(1579);
    block_record(b, "*MODEL_SPACE", "18");
    block_record(b, "*PAPER_SPACE", "15");
    b.at(1599);
    b.groups({T(0, "ENDTAB"), T(0, "ENDSEC")});
}

// Lines 1603..1684: the two empty layout blocks; ENTITIES is left open.
void blocks_and_entities_opening(HeadBuilder& b) {
    b.at(1603);
    b.groups({T(0, "SECTION"), T(2, "BLOCKS")});
    b.groups({T(0, "BLOCK"), T(5, "19"), T(100, "AcDbEntity"), T(8, "0"),
              T(100, "AcDbBlockBegin"), T(2, "*MODEL_SPACE"), I(70, 0), T(10, "0.0"),
              T(20, "0.0"), T(30, "0.0"), T(3, "*MODEL_SPACE"), T(1, "")});
    b.at(1631);
    b.groups({T(0, "ENDBLK"), T(5, "1A"), T(100, "AcDbEntity"), T(8, "0"),
              T(100, "AcDbBlockEnd")});
    b.at(1641);
    b.groups({T(0, "BLOCK"), T(5, "16"), T(100, "AcDbEntity"), I(67, 1), T(8, "0"),
              T(100, "AcDbBlockBegin"), T(2, "*PAPER_SPACE"), I(70, 0), T(10, "0.0"),
              T(20, "0.0"), T(30, "0.0"), T(3, "*PAPER_SPACE"), T(1, "")});
    b.at(1667);
    b.groups({T(0, "ENDBLK"), T(5, "17"), T(100, "AcDbEntity"), I(67, 1), T(8, "0"),
              T(100, "AcDbBlockEnd")});
    b.at(1679);
    b.groups({T(0, "ENDSEC"), T(0, "SECTION"), T(2, "ENTITIES")});
    b.at(DXF_HEAD_LINE_COUNT + 1);
}

}  // namespace

std::vector<std::string> dxf_head_lines(const std::string& dxf_font) {
    std::vector<std::string> lines;
    lines.reserve(DXF_HEAD_LINE_COUNT);
    HeadBuilder b(lines);
    header_first_variables(b);
    header_user_and_view_variables(b);
    header_paper_space_variables(b);
    classes_section(b);
    viewport_table(b);
    line_type_table_and_fixed_types(b);
    dashed_line_types(b);
    centre_line_types(b);
    phantom_and_dot_line_types(b);
    layer_and_text_style_tables(b, dxf_font);
    remaining_tables(b);
    blocks_and_entities_opening(b);
    return lines;
}

}  // namespace cadexport
