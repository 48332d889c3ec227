#pragma once
// The texts of the slip generation service: the slip query in its two forms and what the slip
// number, the stored slips and the observation look-ups read and write.
namespace slips {

// The slip query: one row per open collection title with everything its slip needs, under the
// value option :OPCAO_VALOR (0 the title's value, 1 its open value, 2 its updated value due on
// :DATA_BASE). Exactly one of the blocks CRITERIO-00 (titles under selection key 10) and
// CRITERIO-01 (notes under key 9) is switched on; the run appends its order clause on alias t.
// The laser text takes every open title, its note and order outer-joined, titles without bank
// too; the stand-alone text only titles related to a note, of a bank.
extern const char Q_Impressao_Boleto_Laser_SQL[];
extern const char Q_Impressao_Boleto_Avulsa_Laser_SQL[];

extern const char GeraNossoNumero_SQL[];
extern const char NumeroTituloBanco_SQL[];
extern const char ExisteBoletoGerado_SQL[];
extern const char CarregaBoleto_SQL[];
extern const char GravaBoletoGerado_SQL[];
extern const char AtualizaSerasaPefinItem_SQL[];
extern const char NumeroNota_SQL[];
extern const char NumeroPedido_SQL[];
extern const char CodigoClienteAgente_SQL[];
extern const char Config_SQL[];

}  // namespace slips
