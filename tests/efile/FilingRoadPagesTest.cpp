// The pages the filing road fills from the help folder and writes into the
// program's data folder under their own names.

#include <gtest/gtest.h>

#include <optional>

#include "efile/core/FilingRoadPages.h"
#include "platform/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlantedLink.h"

namespace ledger::testing {
namespace {

class FilingRoadPagesTest : public EngineTest {};

// A link planted at the name of a filled page (the terms pages, in the
// folder of their own name or in "pages") got the filer's letter written
// over with the page: the page replaces the link.
TEST_F(FilingRoadPagesTest, AFilledPageReplacesALinkPlantedAtItsName) {
  const auto asItIs = [](const std::string& page) { return std::optional<std::string>(page); };
  for (const auto& [name, at] : {std::pair{"wservice/terms.htm", userDataDir("wservice") + "/terms.htm"},
                                 std::pair{"wservice/ReFileTerms.htm", userDataDir("wservice") + "/ReFileTerms.htm"}}) {
    SCOPED_TRACE(name);
    const PlantedLink link(at);
    ASSERT_TRUE(link.planted());
    EXPECT_EQ(netfile::filledHelpPage(name, asItIs), at);
    EXPECT_TRUE(link.replaced());
    EXPECT_TRUE(link.letterIntact());
  }
}

}  // namespace
}  // namespace ledger::testing
