#pragma once
// The parts of a slip run that the service's unit sets up at creation.
namespace slips {

class TF_eDocImpressaoBoleto;

// The company's parameter queries of a run, owned by the service.
void CriaQueriesGeracao(TF_eDocImpressaoBoleto& servico);

}  // namespace slips
