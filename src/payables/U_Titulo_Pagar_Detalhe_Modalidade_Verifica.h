#pragma once
// The checks a payment line of a payable passes before it is stored, in their order, as the
// paying bank asks them: the favoured party's document, the PIX data of Bradesco and Itaú, then,
// after the amount check, the slip amount, Bradesco's account digits, the paying bank itself,
// the banks' same-bank and other-bank rules, and the slip fields of Bradesco CNAB 240 and
// Sicoob. Each answers the first refusal (empty: none); the widenings and clearings the banks
// ask for are made on the line as it goes.
#include <QString>

#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_CodigoBarras.h"

namespace platform::db {
class DataSet;
}

namespace payables::modalidade {

// The favoured party's CNPJ ("J") or CPF (any other person type) by its check digits, only with
// the configuration's validar_cnpj_cpf at 1 and a favoured party named or documented.
RecusaPagamento ValidaDocumentoFavorecido(platform::db::DataSet& linha);
// Before the slip fields and the amount: the document and PIX checks of the paying bank.
RecusaPagamento VerificaBancoPagamento(platform::db::DataSet& linha);
// After the amount: what the paying and receiving banks ask of the line, with the title's
// amounts and the paying bank's electronic-payment layout.
RecusaPagamento VerificaRegrasBanco(platform::db::DataSet& linha, platform::db::DataSet& titulo, const QString& leiautePagfor);

}  // namespace payables::modalidade
