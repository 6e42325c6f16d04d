/*
 * Holds the global analysis context and its model storage. Node entries are stored by value and
 * elements by pointer; the element container owns the elements and deletes them when cleared.
 * Nodal loads and reactions reach the DOF table through a node entry's first DOF plus a component
 * index.
 */
#include "analysis/Solutions.h"

#include "analysis/FGTab.h"
#include "analysis/GrowingAppend.h"
#include "analysis/Matrix.h"
#include "analysis/RunTimeLinks.h"
#include "analysis/SolElement.h"
#include "model/Upcalls.h"

SolutionsCont Solutions;

ElementContainer::~ElementContainer() {
  Clear();
}

void ElementContainer::Clear() {
  // Each slot holds the pointer that AddElement handed over, so the elements are deleted before
  // the base container drops the slots.
  for (int i = 0; i < Count(); ++i)
    delete &At(i);
  UContainer::Clear();
}

// Frees the model only: at exit the tables and the windows may be gone.
SolutionsCont::~SolutionsCont() = default;

std::int32_t SolutionsCont::AddNodeEntry(double x, double z, std::int32_t nodeRow) {
  // The first DOF stays -1 until the constraint resolution numbers the DOFs.
  const NodeEntry entry{x, z, -1, nodeRow};
  AppendGrowing(NodeEntries, &entry);
  return NodeEntries.Count() - 1;
}

std::int32_t SolutionsCont::AddElement(std::int32_t node0, std::int32_t node1, std::int32_t beam,
                                       double x0, double x1) {
  auto element = std::make_unique<SolElement>();
  element->beam = beam;
  element->x0 = x0;
  element->x1 = x1;
  element->node[0] = node0;
  element->node[1] = node1;
  AppendOwned(Elements, std::move(element));
  return Elements.Count() - 1;
}

void WithdrawResults(SolutionsCont &context) {
  context.ResultsPresent = 0;
  Upcalls().SetResultCaption("");
}

void ResetAnalysis(SolutionsCont &context) {
  context.Elements.Clear();
  context.NodeEntries.Clear();
  context.Constraints.Clear();
  WithdrawResults(context);
  context.IterationCount = 0;
  context.LoadFactor = 1.0;
  context.IterationOpen = 0;
  ClearRunTimeLinks();
}

namespace {

BCClass &NodeDof(const SolutionsCont &context, std::int32_t e, std::int32_t k) {
  // Components 0, 1 and 2 are x, z and rotation. For example, firstDof 6 with k 2 gives DOF 8, the
  // rotation.
  return FGTab.Dof(context.NodeEntries.At(e).firstDof + k);
}

} // namespace

void AddNodalLoad(SolutionsCont &context, double v, std::int32_t e, std::int32_t k, Matrix &F,
                  std::int32_t reactionFlag) {
  BCClass &dof = NodeDof(context, e, k);
  static FGFieldCont row; // kept: the load vector calls this for every element end
  // The expansion gives the DOF as equation terms. Each term adds coefficient times v to its
  // equation's row in column 0 of F.
  dof.Expand(row);
  for (int t = 0; t < row.Count(); ++t)
    F(row.Term(t).equation, 0) += row.Term(t).coefficient * v;
  if (reactionFlag == 1)
    dof.reaction -= v;
}

void AddToReaction(SolutionsCont &context, double value, std::int32_t e, std::int32_t k) {
  NodeDof(context, e, k).reaction += value;
}

double NodeReaction(std::int32_t e, std::int32_t k) {
  return NodeDof(Solutions, e, k).reaction;
}
