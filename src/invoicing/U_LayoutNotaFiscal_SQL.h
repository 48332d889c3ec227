#pragma once
// The texts of the invoice layouts: the list and its writes, the template storage the designer
// reads and writes by description, and the VAT-withholding voucher a layout may print.
namespace invoicing {

inline constexpr char Q_LayoutNotaFiscal_SQL[] =
    "SELECT * FROM velmo_fis.layout_nota_fiscal ORDER BY id_layout_nota_fiscal";
inline constexpr char Upd_LayoutNotaFiscal_Insert_SQL[] =
    "INSERT INTO velmo_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) VALUES (:id_layout_nota_fiscal, :descricao)";
inline constexpr char Upd_LayoutNotaFiscal_Modify_SQL[] =
    "UPDATE velmo_fis.layout_nota_fiscal SET descricao = :descricao WHERE id_layout_nota_fiscal = :old_id_layout_nota_fiscal";
inline constexpr char Upd_LayoutNotaFiscal_Delete_SQL[] =
    "DELETE FROM velmo_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = :old_id_layout_nota_fiscal";

// The template of a layout by its description; the first row when two share one.
inline constexpr char Q_TemplateLayout_SQL[] =
    "SELECT id_layout_nota_fiscal, descricao, layout FROM velmo_fis.layout_nota_fiscal WHERE descricao = :nome "
    "ORDER BY id_layout_nota_fiscal";
inline constexpr char Upd_TemplateLayout_Modify_SQL[] =
    "UPDATE velmo_fis.layout_nota_fiscal SET layout = :layout WHERE id_layout_nota_fiscal = :old_id_layout_nota_fiscal";

// One VAT-withholding voucher with its supplier, titles, amounts, the company's voucher layout and
// rates, and the currency symbol.
inline constexpr char Q_Imprime_Comprovante_Retencao_SQL[] =
    "SELECT c.numero_comprovante, c.data_pagamento, en.nome AS nome_fornecedor, en.cpf_cnpj AS ruc_fornecedor, "
    "c.data_comprovante, velmo_fis.pkg_comprovante_retencao_iva__retorna_titulos_comprovante(c.id_relacionamento_retencao_iva) "
    "AS titulos, c.valor_transacao, c.valor_iva_incluido, c.valor_total, c.valor_retido_5, c.valor_retido_10, "
    "c.valor_retido_5 + c.valor_retido_10 AS total_retido, velmo.extenso_espanhol(c.valor_retido_5 + c.valor_retido_10) "
    "AS total_retido_extenso, p.layout_comprovante, p.percentual_retencao_5, p.percentual_retencao_10, i.cifra "
    "FROM velmo_fis.comprovante_retencao_iva c JOIN velmo_fis.parametro_retencao_iva p ON p.codigo_empresa = c.codigo_empresa "
    "JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = c.codigo_fornecedor "
    "LEFT JOIN velmo_ven.entidade en ON en.id_entidade = f.id_entidade "
    "LEFT JOIN velmo_fin.indice i ON i.codigo_indice = c.codigo_indice "
    "WHERE c.id_relacionamento_retencao_iva = :ID_RELACIONAMENTO_RETENCAO_IVA";

}  // namespace invoicing
