#pragma once
// One difference between two save schemas, as the difference walk reports it. The walk
// reuses one record for all its reports: read it during the report only.
#include <map>
#include <string>
#include <vector>

namespace KestruneTools::ECSGame::DataMigration {

enum class ChangeType {
    AddComponent = 0,
    RemoveComponent = 1,
    AddBuffer = 2,
    RemoveBuffer = 3,
    AddField = 4,
    RemoveField = 5,
    ConvertField = 6,
    EnumChanged = 7,
};

class MetaDataChange {
public:
    ChangeType changeType = ChangeType::AddComponent;
    std::map<std::string, std::string> newToShort;
    std::map<std::string, std::string> oldToShort;
    std::string oldTypeFullName;
    std::string newTypeFullName;
    // The field's own name first, then the struct fields that hold it, innermost first.
    std::vector<std::string> parentFields;
    // The component or list element type that owns the difference.
    std::string parentTypeFullName;
};

}  // namespace KestruneTools::ECSGame::DataMigration
