// Reading worlds: the fast path for long number lists must give exactly the graph the toolkit
// reads by itself, and leave to the toolkit whatever it does not understand.
#include "viewer/WorldReader.h"

#include <gtest/gtest.h>

#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/nodes/SoSeparator.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace plotvane {
namespace {

// The graph written back as text: equal texts, equal graphs.
std::string Written(SoNode* graph) {
    // The buffer starts as 4096 bytes from malloc and grows through realloc while the graph is
    // written; getBuffer hands back the final pointer and size, and the function frees that
    // pointer itself.
    SoOutput output;
    output.setBuffer(std::malloc(4096), 4096, std::realloc);
    SoWriteAction write(&output);
    write.apply(graph);
    void* buffer = nullptr;
    std::size_t size = 0;
    output.getBuffer(buffer, size);
    std::string text(static_cast<const char*>(buffer), size);
    std::free(buffer);
    return text;
}

// "x y z, " for n points of a small wavy surface, in several spellings of numbers.
std::string Points(int n) {
    // The eight spellings cover signs, exponents, a leading dot and plain integers, so each case
    // the number reader must handle turns up within any list of more than eight points.
    const char* spellings[] = {"1.5", "-0.25", "+2.5E+1", "3e-3", ".5", "-.75", "7", "1e2"};
    std::string text;
    // For example, i = 0 gives "1.5 3e-3 0, " and i = 1 gives "-0.25 .5 1,\r\n".
    for (int i = 0; i < n; ++i) {
        text += spellings[i % 8];
        text += ' ';
        text += spellings[(i + 3) % 8];
        text += ' ';
        text += std::to_string(i % 13);
        // Odd points end in a comma and CRLF and even ones in a comma and a space, so line ends
        // fall in the middle of the list.
        text += i % 2 ? ",\r\n" : ", ";
    }
    return text;
}

std::string Indices(int n) {
    std::string text;
    // n points give n - 2 triangles, each ended by -1; n = 4 gives "0, 1, 2, -1" and "1, 2, 3,
    // -1", so no index exceeds n - 1.
    for (int i = 0; i + 2 < n; ++i) {
        text += std::to_string(i) + ", " + std::to_string(i + 1) + ", " + std::to_string(i + 2) +
                ", -1,\r\n";
    }
    return text;
}

std::string Surface(const std::string& points, const std::string& indices,
                    const std::string& extra = {}) {
    // The comment line and the WorldInfo string both hold text that looks like a point list and
    // must not be read as one; the line set reuses the coordinates through USE C; `extra` becomes
    // one more child of the group.
    return "#VRML V2.0 utf8\r\n# point [ 1 2 3 ] in a comment\r\nGroup { children [\r\n"
           "  WorldInfo { info [\"point [ 0 0 0 ]\"] }\r\n"
           "  Shape { geometry IndexedFaceSet {\r\n"
           "    coord DEF C Coordinate { point [\r\n" +
           points + "    ] }\r\n    coordIndex [\r\n" + indices +
           "    ] } }\r\n"
           "  Shape { geometry IndexedLineSet { coord USE C coordIndex [ 0, 1, 2, -1 ] } }\r\n" +
           extra + "] }\r\n";
}

class WorldReaderTest : public ::testing::Test {
  protected:
    std::string Save(const std::string& text) {
        // Each call writes a new numbered file, so cases never share a path; the path is returned
        // even when the open fails.
        const QString path = folder.filePath(QString("world%1.wrl").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }

    QTemporaryDir folder;
    int files = 0;
};

TEST_F(WorldReaderTest, ReadsTheSameGraphAsTheToolkitAlone) {
    const std::string points = Points(600);
    const std::string indices = Indices(600);
    const struct {
        const char* what;
        std::string world;
    } cases[] = {
        {"long lists", Surface(points, indices)},
        {"short lists", Surface(Points(4), Indices(4))},
        {"comment inside a list", Surface(points + "# the end\r\n", indices)},
        {"two-component points",
         Surface(points, indices,
                 "  Shape { geometry IndexedFaceSet { coord USE C coordIndex [ 0 1 2 ]\r\n"
                 "    texCoord TextureCoordinate { point [ " +
                     Points(600) + " ] } } }\r\n")},
        {"colours and normals",
         Surface(points, indices,
                 "  Shape { geometry IndexedFaceSet { coord USE C colorPerVertex TRUE\r\n"
                 "    color Color { color [ " +
                     points + " ] }\r\n    normal Normal { vector [ " + points +
                     " ] }\r\n    colorIndex [ " + indices + " ] coordIndex [ " + indices +
                     " ] } }\r\n")},
    };
    // Both readers read the same file, and their graphs are compared through their written text.
    for (const auto& world : cases) {
        SCOPED_TRACE(world.what);
        const std::string path = Save(world.world);
        std::string fastError;
        std::string plainError;
        SoSeparator* fast = ReadWorld(path, fastError);
        SoSeparator* plain = ReadWorldPlain(path, plainError);
        ASSERT_NE(plain, nullptr) << plainError;
        ASSERT_NE(fast, nullptr) << fastError;
        EXPECT_EQ(Written(fast), Written(plain));
        fast->unref();
        plain->unref();
    }
}

TEST_F(WorldReaderTest, ReportsErrorsAsTheToolkitDoes) {
    const std::string points = Points(600);
    const std::string indices = Indices(600);
    const struct {
        const char* what;
        std::string world;
    } cases[] = {
        {"word in a long list", Surface(points + " 1 two 3,\r\n", indices)},
        {"points not in threes", Surface(points + " 1 2,\r\n", indices)},
        {"error after long lists", Surface(points, indices, "  Shape { geometry Box { size 1 } }")},
        {"unclosed list",
         "#VRML V2.0 utf8\r\nShape { geometry PointSet { coord Coordinate {"
         " point [ " +
             points},
    };
    for (const auto& world : cases) {
        SCOPED_TRACE(world.what);
        const std::string path = Save(world.world);
        std::string fastError;
        std::string plainError;
        // Both readers must fail, give the same message, and name the file's path in it.
        EXPECT_EQ(ReadWorld(path, fastError), nullptr);
        EXPECT_EQ(ReadWorldPlain(path, plainError), nullptr);
        EXPECT_EQ(fastError, plainError);
        EXPECT_NE(fastError.find(path), std::string::npos) << fastError;
    }
}

}  // namespace
}  // namespace plotvane
