#pragma once
// The third-generation import screen driven as the clerk does: the document shown, the entry
// date and the category typed, the category left. Category 4850 of the demo supplier
// 9471 (PR, CNPJ 11222333000181) to company 1 (given as SP) learned: product "AB-1" is material
// 4851 and "AB-2" 4852, CFOP 5101 enters as 1101, ICMS 000 as 090, IPI 000 as 03 and 050 as 00,
// PIS/COFINS 07 as 70 and 01 as 50. The rules of 4850 (when a case writes them) give 1102, 010,
// 02 and 50 with their rates. Automatic entry taxes start on 2026-12-16 when a case says so.
#include <gtest/gtest.h>

#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "frame/U_Erro.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_Telas.h"
#include "platform/db/Sql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace mapeamentov3 {

using namespace platform::ui;
using platform::db::Sql;
using TelaV3 = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

inline const char kCadastro[] =
    "DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T');"
    "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL;"
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4850, 'COMPRA XML V3'), "
    "(4851, 'FRETE XML V3');"
    "INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, descricao) VALUES "
    "('090', 0, 'Outras'), ('010', 0, 'Tributada com ST'), ('060', 0, 'ST retido') ON CONFLICT DO NOTHING;"
    "INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome) VALUES "
    "(2353, 'FE', 'Aquisição de serviço de transporte', 'E', 'FRETE FORA DO ESTADO'), "
    "(3102, 'EX', 'Compra para comercialização do exterior', 'E', 'COMPRA EXTERIOR') ON CONFLICT DO NOTHING;"
    "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) VALUES "
    "('4851', 'ALCATRA RESFRIADA', 'KG', 'D', 2501), ('4852', 'MAMINHA RESFRIADA', 'KG', 'D', 2501);"
    "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES "
    "('4851', 'KG', 1, 1), ('4852', 'KG', 1, 1), ('4852', 'CX', 0.3333, 0);"
    "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES "
    "(9471, 'AB-1', '4851'), (9471, 'AB-2', '4852');"
    "INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada, "
    "codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (4850, 4850, '5101', '1101'), (4851, 4851, '6353', '2353');"
    "INSERT INTO velmo_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para) VALUES "
    "(4850, 4850, '000', '090'), (4851, 4851, '00', '090');"
    "INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada, codigo_situacao_ipi_de, "
    "codigo_situacao_ipi_para) VALUES (4850, 4850, '000', '03'), (4851, 4850, '050', '00'), (4852, 4851, '000', '03');"
    "INSERT INTO velmo_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
    "codigo_st_pis_cofins_para) VALUES (4850, 4850, '07', '70'), (4851, 4850, '01', '50');";

// The rules of category 4850 from PR to SP, valid from 2026-12-01.
inline const char kRegras[] =
    "INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, "
    "data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, formato_icms_st_retido, credita_icms, "
    "credita_icms_st, credita_diferencial_aliquota, difal_forma_calculo, usuario_criacao, data_criacao) VALUES "
    "(4861, 4850, 'PR', 'SP', DATE '2026-12-01', 1102, '010', 7, 10, 2, 1, 0, 0, 'U', 'TESTE', velmo.sysdate());";
inline const char kRegrasIpiPisCofins[] =
    "INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial, "
    "codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES "
    "(4862, 4850, DATE '2026-12-01', '02', 4, 0, 0, 'TESTE', velmo.sysdate());"
    "INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, data_inicial, "
    "codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, credita_pis, "
    "credita_cofins, usuario_criacao, data_criacao) VALUES "
    "(4863, 4850, DATE '2026-12-01', '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'TESTE', velmo.sysdate());";

// Between cases: no automatic taxes, no CT-e parameter of 4850/4851 and none of the rules above.
inline const char kSemParametroNemRegras[] =
    "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL;"
    "DELETE FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada IN (4850, 4851);"
    "DELETE FROM velmo_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 4861;"
    "DELETE FROM velmo_fis.parametro_imp_ent_ipi WHERE id_parametro_imp_ent_ipi = 4862;"
    "DELETE FROM velmo_fis.parametro_imp_ent_piscofins WHERE id_parametro_imp_ent_piscofins = 4863;";

class MapeamentoXmlV3 : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_mapeamento_xml_v3_");
        purchase::RegistraNotaEntradaDeParaV3();
        adminSql(kCadastro);
    }
    void TearDown() override {
        if (tela) tela->Free();
        velmo::ImportacaoXMLEmAndamento = false;
        BibliotecaClonada::TearDown();
    }
    TelaV3& le(const QByteArray& xml, const char* especie) {
        if (tela) tela->Free();
        tela = Form::Create<TelaV3>(nullptr);
        tela->CodigoEmpresa = demo::Empresa;
        tela->UfEmpresa = QStringLiteral("SP");
        tela->nEspecie = QString::fromLatin1(especie);
        tela->XMLDocument1.Active = false;
        tela->XMLDocument1.XML = xml;
        tela->ExecutaWS(tela->nEspecie);
        return *tela;
    }
    // As the import of a stored document opens it: shown modally, looked at, closed.
    void abre(const QByteArray& xml, const char* especie, const std::function<void(TelaV3&)>& olha) {
        TelaV3& t = le(xml, especie);
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            olha(static_cast<TelaV3&>(f));
            static_cast<TelaV3&>(f).B_Sair->Press();
        });
        t.ShowModal();
    }
    // The error form the failed action shows: its text, CR as a line break.
    void esperaErro(QString& texto) {
        script.ExpectModal("F_Erro", [&texto](Form& f) {
            texto = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    QPointer<TelaV3> tela;
};

// The clerk types the entry date and the category and leaves the category.
inline void informa(TelaV3& t, const char* data, const char* categoria) {
    t.SetActiveControl(t.edt_Data);
    t.edt_Data->TypeText(QString::fromLatin1(data));
    t.SetActiveControl(t.edt_CategoriaEntrada);
    t.edt_CategoriaEntrada->TypeText(QString::fromLatin1(categoria));
    t.SetActiveControl(t.edt_Data);
}

// What the grid shows of a row: material, CFOP and CSTs, rates, the ICMS base and value and
// the rules that gave the row.
struct Linha {
    std::string para, cfop, icms, ipi, cofins, aliqIcms, aliqIpi, aliqPis, aliqCofins, baseIcms, valorIcms, regras;
    bool operator==(const Linha&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Linha& l) {
        for (const std::string* c : {&l.para, &l.cfop, &l.icms, &l.ipi, &l.cofins, &l.aliqIcms, &l.aliqIpi, &l.aliqPis, &l.aliqCofins,
                                     &l.baseIcms, &l.valorIcms, &l.regras})
            o << '"' << *c << "\" ";
        return o;
    }
};

inline std::string numero(platform::db::DataSet& d, const char* c) {
    auto& f = d.FieldByName(QString::fromLatin1(c));
    return f.IsNull() ? std::string("-") : f.AsDecimal().normalized().toString().toStdString();
}

inline std::vector<Linha> linhas(TelaV3& t) {
    std::vector<Linha> r;
    auto& d = *t.RxMemoryData;
    auto s = [&d](const char* c) { return d.FieldByName(QString::fromLatin1(c)).AsString().toStdString(); };
    for (d.First(); !d.Eof(); d.Next())
        r.push_back({s("ProdutoPara"), s("CfopPara"), s("IcmsPara"), s("IpiPara"), s("CofinsPara"), numero(d, "AliquotaIcms"),
                     numero(d, "AliquotaIPI"), numero(d, "AliquotaPis"), numero(d, "AliquotaCofins"), numero(d, "BaseCalculoIcms"),
                     numero(d, "ValorIcms"),
                     numero(d, "id_parametro_imp_ent_ICMS") + "/" + numero(d, "id_parametro_imp_ent_IPI") + "/" +
                         numero(d, "id_parametro_imp_ent_PISCOFINS")});
    return r;
}

inline QByteArray NFeTresItens() {
    fakes::NFe400 n;
    n.itens = 3;
    return fakes::DocumentoNFe400(n);
}

inline QByteArray CTe() { return fakes::DocumentoCTeFornecedor(fakes::CTeFornecedor{}); }

}  // namespace mapeamentov3
