/*
 * Lets headers name these engine types without including their definitions.
 */
#pragma once

namespace engine {

class Asset;
class Component;
class Node;
class Object;
class Registry;
class Template;

}  // namespace engine
