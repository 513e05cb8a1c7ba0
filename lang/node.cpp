/*
 * Builds the value leaves of an expression tree, each allocated Fresh and then given its kind and
 * the one payload that kind uses; lists and tables are moved in, so the node owns them.
 */
#include "lang/node.h"

NodePtr SX_ObjNode::MakeNumber(double number) {
    auto node = std::make_unique<SX_ObjNode>();
    node->kind = NodeKind::Number;
    node->number = number;
    return node;
}

NodePtr SX_ObjNode::MakeString(std::string text) {
    auto node = std::make_unique<SX_ObjNode>();
    node->kind = NodeKind::String;
    node->text = std::move(text);
    return node;
}

NodePtr SX_ObjNode::MakeName(std::string name) {
    auto node = std::make_unique<SX_ObjNode>();
    node->kind = NodeKind::Name;
    // Hashed before the next line moves [name] away; afterwards the string may be empty and the
    // hash wrong.
    node->hash = SX_AArray::Hash(name);
    node->text = std::move(name);
    return node;
}

NodePtr SX_ObjNode::MakeList(std::unique_ptr<SX_List> list) {
    auto node = std::make_unique<SX_ObjNode>();
    node->kind = NodeKind::ListValue;
    node->list = std::move(list);
    return node;
}

NodePtr SX_ObjNode::MakeAArray(std::unique_ptr<SX_AArray> table) {
    auto node = std::make_unique<SX_ObjNode>();
    node->kind = NodeKind::AArrayValue;
    node->aarray = std::move(table);
    return node;
}
