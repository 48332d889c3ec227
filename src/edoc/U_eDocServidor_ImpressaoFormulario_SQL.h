#pragma once
// The document-server panel's printing on the form layouts (companies that issue no NF-e); the
// note and item data the templates read are Q_NotaFiscal_SQL and Q_ItemNota_SQL of U_eDoc_SQL.
namespace edoc {

// The stored template of one layout.
inline constexpr char ppQ_ReportsLayout_SQL[] =
    "SELECT id_layout_nota_fiscal, descricao, layout FROM velmo_fis.layout_nota_fiscal "
    "WHERE id_layout_nota_fiscal = :id_layout_nota_fiscal";

// Selected notes (key 1) that are not in typing.
inline constexpr char NotasForaDigitacao_SQL[] =
    "SELECT count(*) FROM velmo_nfe.nota_fiscal nf "
    "WHERE nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) AND COALESCE(nf.situacao, ' ') <> 'D'";

inline constexpr char SetarNotaImpressa_SQL[] = "CALL velmo_nfe.pkg_nota_fiscal__setar_nota_impressa(:id_nota_fiscal)";

// A printed note whose form was cancelled, back in typing.
inline constexpr char LiberarFormularioNotaImpressa_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET situacao = 'D', data_cancelamento = NULL WHERE id_nota_fiscal = :ID_NOTA";

}  // namespace edoc
