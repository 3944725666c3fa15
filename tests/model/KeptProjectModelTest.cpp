// A kept copy of the project model: a use nested in another keeps its own copy, and the buffer is
// free again however its use ended.
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/KeptProjectModel.h"

TEST(KeptProjectModel, ANestedUseKeepsItsOwnCopyAndAnExceptionFreesTheBuffer)
{
    CKeptProjectModel::Buffer buffer;
    g_ProjectName = "outer";
    EXPECT_THROW(
        {
            CKeptProjectModel outer(buffer);
            EXPECT_TRUE(buffer.inUse);
            g_ProjectName = "inner";
            {
                CKeptProjectModel inner(buffer);
                g_ProjectName = "walked";
                inner.PutBack();
                EXPECT_EQ(g_ProjectName, "inner");
            }
            EXPECT_TRUE(buffer.inUse);
            outer.PutBack();
            EXPECT_EQ(g_ProjectName, "outer");
            throw std::runtime_error("the walk failed");
        },
        std::runtime_error);
    EXPECT_FALSE(buffer.inUse);
    g_ProjectName = "again";
    {
        CKeptProjectModel again(buffer);
        EXPECT_EQ(&again.Model(), &buffer.model);
        g_ProjectName = "changed";
        again.PutBack();
    }
    EXPECT_EQ(g_ProjectName, "again");
    g_ProjectName = "";
}
