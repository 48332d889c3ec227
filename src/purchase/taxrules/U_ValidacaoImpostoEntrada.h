#pragma once
// The checks of a purchase item's tax codes against the fiscal tables. Each answers true when
// the code is accepted; a refusal shows its own message and answers false. Where the caller hands
// over the item screen's edits, the check opens or closes them to match the code (a zeroed field
// is its column set to 0). With `exigeValores` (the check before a row is stored) a taxed code
// also needs its rate and value. A database error reaches the caller.
#include <QString>

#include "platform/rtl/Decimal.h"
#include "platform/ui/DataControls.h"

namespace purchase::taxrules {

using platform::ui::DBCheckBox;
using platform::ui::DBEdit;

bool ValidaSituacaoTributariaICMS(const QString& cst, bool exigeValores, DBEdit* aliquota, int transferencia, DBEdit* valor,
                                  DBCheckBox* liberado, const QString& categoria, int regimeEspecial);
bool ValidaSituacaoTributariaIPI(const QString& cst, bool exigeValores, DBEdit* aliquota, DBEdit* valor, DBCheckBox* liberado);
bool ValidaSituacaoTributariaPISCOFINS(const QString& cst, bool exigeValores, DBEdit* aliquotaPis, DBEdit* valorPis, DBEdit* aliquotaCofins,
                                       DBEdit* valorCofins, DBCheckBox* liberadoPis, DBCheckBox* liberadoCofins);
bool ValidaCFOPEntrada(double cfop);
// The description's column (of `descricao`, a data-bound control) takes the credit's; emptied
// when the CFOP does not allow the code.
bool ValidaTipoCreditoCFOP(platform::ui::DataLink* descricao, double cfop, qint64 tipoCredito);
bool ValidaBaseCreditoCFOP(platform::ui::DataLink* descricao, double cfop, qint64 baseCredito);
bool ValidaSituacaoPISCOFINSPessoaFisica(const QString& cst, qint64 fornecedor);
// A released value is typed (light yellow), a locked one computed (button face, gray).
bool AtualizaCampoLiberado(DBEdit* valor, DBCheckBox* liberado);
// The release needs both a base and a rate.
bool AtualizaCampoLiberadoBaseAliquota(DBEdit* base, DBEdit* aliquota, DBEdit* valor, DBCheckBox* liberado);
// The ICMS left after a desoneration of `desoneracao` % and the part desonerated, in cents
// (halves to the even cent).
void CalculaICMSDesonerado(rtl::Decimal& efetivo, rtl::Decimal& desonerado, const rtl::Decimal& base, const rtl::Decimal& aliquota,
                           const rtl::Decimal& desoneracao);

}  // namespace purchase::taxrules
