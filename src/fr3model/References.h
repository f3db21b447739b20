#pragma once
// Clearing the references to a component that is going away.
//
// Components refer to data sets and databases by plain pointer (published
// reference properties, and the report's list of data sets in use). Rather than
// have every holder register with what it refers to, the component being
// destroyed walks its report once: every published reference property that
// holds it is set to none through its setter (so side effects such as clearing
// a copied name run), nested objects and a component's ReferenceHolders
// included, and the report's list of data
// sets in use loses its entries. A report tearing itself down detaches its
// pages first, so the walk then stays at the report itself and costs nothing
// per component. References from other reports are not visited: a report only
// refers to data sets it owns or that belong to no report, and a data set that
// belongs to no report must outlive the reports that use it.
namespace frx {

class TfrxComponent;

// Clears, in `root` and all its descendants, every reference to `target`.
void frxClearReferencesTo(TfrxComponent& root, const TfrxComponent& target);
// For the destructor of a component others refer to: clears the references to
// it in the report it sits in and, once it has left the tree, in the report
// that owns it.
void frxClearReferencesToDestroyed(const TfrxComponent& target);

}  // namespace frx
