#pragma once
// The second-generation import screen for the import benchmarks: supplier 9471's codes "AB-1" ...
// "AB-990" made materials of the benchmark's own prefix, and the screen on an NF-e of that
// supplier with its date and entry category typed, as the clerk leaves it before the pass or the save.
#include <QByteArray>
#include <QDate>
#include <QString>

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

}  // namespace bench
