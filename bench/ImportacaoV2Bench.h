#pragma once
// The second-generation import screen for the import benchmarks: supplier 9471's codes "AB-1" ...
// "AB-990" made materials of the benchmark's own prefix, and the screen on an NF-e of that
// supplier with its date and entry category typed, as the clerk leaves it before the pass or the save.
#include <QByteArray>
#include <QDate>
#include <QString>

#include <libpq-fe.h>

#include <string>

#include "frame/NumEdit.h"
#include "platform/ui/Form.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

namespace bench {

// Materials `prefixo`1 ... `prefixo`990 (KG, kept at 2501) named by the supplier's codes; in boxes
// of 12 they convert from "CX" and have no stock row, else their default unit is KG itself.
inline std::string MateriaisDoFornecedor(const char* prefixo, bool emCaixas) {
    const std::string p = prefixo;
    std::string s =
        "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) "
        "SELECT '" + p + "' || i, 'MATERIAL ' || i, 'KG', 'D', 2501 FROM generate_series(1, 990) i;";
    s += emCaixas ? "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) "
                    "SELECT '" + p + "' || i, 'CX', 12 FROM generate_series(1, 990) i;"
                  : "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) "
                    "SELECT '" + p + "' || i, 'KG', 1, 1 FROM generate_series(1, 990) i;"
                    "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) SELECT '" + p +
                        "' || i, 2501 FROM generate_series(1, 990) i;";
    s += "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) "
         "SELECT 9471, 'AB-' || i, '" + p + "' || i FROM generate_series(1, 990) i;"
         "ANALYZE;";
    return s;
}

// The screen on the NF-e of company 1, dated 12/03/2015, category 4210 typed but not yet left;
// the caller frees it.
inline purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* TelaImportacaoV2(const QByteArray& xml) {
    auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr);
    t->CodigoEmpresa = 1;
    t->nEspecie = QStringLiteral("NFE");
    t->XMLDocument1.XML = xml;
    t->ExecutaWS(t->nEspecie);
    t->FormShow(t);
    t->edt_Data->SetDate(QDate(2015, 3, 12));
    t->edt_CategoriaEntrada->setText(QStringLiteral("4210"));
    return t;
}

// The item columns a bare writing copies of a saved note.
inline constexpr char kColunasItemEntrada[] =
    "sequencial_nota_entrada, codigo_material, codigo_almoxarifado, aplicacao_direta, codigo_unidade_medida, quantidade, "
    "quantidade_conversao, unidade_entrada, quantidade_und, valor_mercadoria, valor_total, valor_unitario, valor_unitario_item, "
    "valor_desconto_item, desconto_nota, despesas_acessorias, valor_frete, codigo_natureza_operacao, codigo_situacao_tributaria, "
    "situacao_tributaria_icms, situacao_ipi, situacao_pis, situacao_cofins, aliquota_ipi, valor_ipi, credita_ipi, aliquota_ipi_nfe, "
    "base_ipi, valor_ipi_nfe, aliquota_icms, aliquota_icms_nfe, valor_icms, credita_icms, credita_icms_st, base_icms, reducao_base_icms, "
    "aliquota_reducao_icms_st, base_icms_st, aliquota_icms_st, valor_icms_st, aliquota_pis, percentual_pis, valor_pis, base_pis, "
    "credita_pis, aliquota_cofins, percentual_cofins, valor_cofins, base_cofins, credita_cofins, codigo_tipo_credito, "
    "codigo_base_credito, liberado_valor_icms_nfe, liberado_valor_ipi_nfe, liberado_valor_pis_nfe, liberado_valor_cofins_nfe, "
    "liberado_valor_iss, id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins, destaca_ipi_base_calculo_icms, "
    "quantidade_caixa, sequencial_nota_saida, base_calculo_icms_st_retido, aliquota_icms_st_retido, aliquota_red_icms_st_retido, "
    "formato_icms_st_retido, valor_icms_st_retido";

// The bare writing of a saved note again, cancelled: its header's insert and one multi-row insert
// of its very item rows, their values sent as text (the next note key from its sequence).
inline std::string EscritaCruaDaNota(PGconn* cru, long long nota) {
    const std::string chave = std::to_string(nota);
    PGresult* r = PQexec(cru, ("SELECT " + std::string(kColunasItemEntrada) + " FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = " +
                               chave + " ORDER BY sequencial_item_entrada")
                                  .c_str());
    std::string insere = "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, " + std::string(kColunasItemEntrada) + ") VALUES ";
    for (int l = 0; l < PQntuples(r); ++l) {
        insere += l ? ",(" : "(";
        insere += "nextval('velmo_mat.sq_item_entrada'), currval('velmo_mat.sq_nota_entrada')";
        for (int c = 1; c < PQnfields(r); ++c) {
            if (PQgetisnull(r, l, c)) {
                insere += ",NULL";
                continue;
            }
            std::string q = ",'";
            for (const char* p = PQgetvalue(r, l, c); *p; ++p) q += *p == '\'' ? std::string("''") : std::string(1, *p);
            insere += q + "'";
        }
        insere += ")";
    }
    PQclear(r);
    return "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_fornecedor, codigo_empresa, nota_entrada, serie, "
           "especie, data_emissao, data_entrada, valor_total, situacao, id_categoria_nota_entrada, chave_acesso, importada) "
           "SELECT nextval('velmo_mat.sq_nota_entrada'), codigo_fornecedor, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
           "data_entrada, valor_total, 'C', id_categoria_nota_entrada, chave_acesso, importada FROM velmo_mat.nota_entrada "
           "WHERE sequencial_nota_entrada = " + chave + ";" + insere;
}

}  // namespace bench
