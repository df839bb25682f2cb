// The data file parser under any parse settings: the first bytes of the input choose the
// settings, the rest is the file. Afterwards the preview grids are drawn from what was read.
// Some inputs also go through the guess of the import settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/ProgOptions.h"
#include "data/DataCollection.h"
#include "data/FileOp.h"
#include "data/ImportDetect.h"
#include "tests/fuzz/FuzzSupport.h"
#include "wizard/ImportPipeline.h"

using namespace plotvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputBytes input(data, size);
    const std::uint8_t flags = input.Byte();
    const std::uint8_t otherChar = input.Byte();
    const std::uint8_t qualifier = input.Byte();
    const std::uint8_t rows = input.Byte();
    const std::uint8_t breakCount = input.Byte();
    const std::uint8_t answers = input.Byte();

    ImportSettings settings;
    settings.layout = (flags & 1) != 0 ? FileLayout::FixedWidth : FileLayout::Delimited;
    settings.delimiters.Set(Delimiter::Comma, (flags & 2) != 0);
    settings.delimiters.Set(Delimiter::Semicolon, (flags & 4) != 0);
    settings.delimiters.Set(Delimiter::Tab, (flags & 8) != 0);
    settings.delimiters.Set(Delimiter::Space, (flags & 16) != 0);
    settings.delimiters.Set(Delimiter::Other, (flags & 32) != 0);
    settings.consecutiveDelimiters = (flags & 64) != 0;
    // Mostly one character; sometimes none or two.
    const std::string others[] = {std::string(1, static_cast<char>(otherChar)), "", "ab"};
    settings.otherDelimiter = others[(flags & 128) == 0 ? 0 : otherChar < 128 ? 1 : 2];
    settings.qualifier = static_cast<TextQualifier>(qualifier % 3);
    settings.headingFirst = rows & 3;
    settings.headingLast = (rows >> 2) & 7;
    settings.startRow = (rows >> 5) - 1;  // -1 ... 6: also below the first line
    settings.decimalComma = (breakCount & 32) != 0;
    for (int i = 0; i < (breakCount & 15); ++i) {
        // Breaks in any order, repeated, zero and beyond the longest line.
        const int b = input.Byte();
        settings.columnBreaks.push_back((breakCount & 16) != 0 ? b * 128 : b);
    }

    fuzz::EmptySettings store;
    fuzz::SilentPrompt prompt(answers);
    ProgOptions options(store, prompt, "/nonexistent/plotvane/");
    options.SetDataHandling((answers & 64) != 0 ? 1 : 0);
    options.SetDefaultValue((answers & 128) != 0 ? -1e308 : 0.0);
    DataCollection collection(&options);
    FileOp parser(collection, options, prompt, settings);
    const std::string_view text = input.Rest();
    if ((breakCount & 64) != 0) {
        // The guess of the settings looks at the same lines the parser reads.
        const ImportGuess guess = DetectImport(FirstLines(DataFileText(text)));
        if (guess.delimiter && guess.startRow < 1) {
            std::abort();
        }
    }
    const bool ok = parser.ReadText(text);
    if (ok && (collection.RowCount() < 1 || collection.ColumnCount() < 1)) {
        std::abort();
    }
    PopulateDataGrid(collection, 0, 5);
    PopulateDataGrid(collection, 1, 5);
    return 0;
}
