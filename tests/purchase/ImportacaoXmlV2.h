#pragma once
// The second-generation supplier-XML import screen on a clone of the demo, driven as its two
// callers drive it: the import dialog puts the XML in, reads it and shows the screen; the
// automatic freight entry does the same on a screen it never shows.
#include <gtest/gtest.h>

#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "fixtures/DocumentosFornecedor.h"
#include "frame/NumEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

using Tela = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

namespace importacaov2 {

using namespace platform::ui;

// The demo's supplier 9471 (entity 9471, CNPJ 11.222.333/0001-81) emits the test documents.
constexpr long long kFornecedor = 9471;

class ImportacaoXmlV2 : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_importacao_xml_v2_");
        purchase::RegistraNotaEntradaDeParaV2();
    }
    void TearDown() override {
        if (tela) tela->Free();
        BibliotecaClonada::TearDown();
    }
    // A new screen with the document in and read, as both callers begin.
    Tela& le(const QByteArray& xml, const char* especie) {
        if (tela) tela->Free();
        tela = Form::Create<Tela>(nullptr);
        tela->CodigoEmpresa = demo::Empresa;
        tela->UfEmpresa = QStringLiteral("SP");
        tela->nEspecie = QString::fromLatin1(especie);
        tela->XMLDocument1.Active = false;
        tela->XMLDocument1.XML = xml;
        tela->ExecutaWS(QString::fromLatin1(especie));
        return *tela;
    }
    // The automatic caller's show step on the screen it never shows.
    Tela& carregaOculta(const QByteArray& xml, const char* especie) {
        Tela& t = le(xml, especie);
        t.FormShow(&t);
        return t;
    }
    // The import dialog's opening: the screen shown modally, looked at, then closed.
    void abre(const QByteArray& xml, const char* especie, const std::function<void(Tela&)>& olha) {
        Tela& t = le(xml, especie);
        t.codigo_fornecedor = kFornecedor;
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [&](Form& f) {
            olha(static_cast<Tela&>(f));
            static_cast<Tela&>(f).B_Sair->Press();
        });
        t.ShowModal();
    }
    struct Titulo {
        std::string numero, vencimento, valor;
        long long aprovado;
        bool operator==(const Titulo&) const = default;
    };
    static std::vector<Titulo> titulos(Tela& t) {
        std::vector<Titulo> r;
        auto& d = *t.RxMTitulos;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back({d.FieldByName("NumeroDuplicata").AsString().toStdString(), d.FieldByName("DataVencimento").AsString().toStdString(),
                         d.FieldByName("Valor").IsNull() ? std::string("-") : d.FieldByName("Valor").AsDecimal().toString().toStdString(),
                         d.FieldByName("Aprovado").AsInteger()});
        return r;
    }
    // A carrier on the demo supplier with a plan, a freight category and the freight closing on.
    long long planoTransportadora(const std::vector<std::pair<const char*, int>>& parcelas, const char* criterio) {
        adminSql("UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1");
        adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, frete) VALUES (29590, 'FRETE TESTE', 1)");
        adminSql(std::string("INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, "
                             "id_transp_parametros_regras, criterio_aprovacao_parcelas) VALUES (29590, 'Campos Gerais Transportes', 9471, 29590, '") +
                 criterio + "')");
        int n = 0;
        for (const auto& [percentual, dias] : parcelas) {
            ++n;
            adminSql("INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, "
                     "percentual, dias_vencimento) VALUES (" +
                     std::to_string(29590 + n) + ", 29590, " + std::to_string(n) + ", " + percentual + ", " + std::to_string(dias) + ")");
        }
        return 29590;
    }

    QPointer<Tela> tela;
};

// The clerk gives the entry date, types the category and leaves the edit.
inline void informaCategoria(Tela& t, const QString& categoria) {
    t.SetActiveControl(t.edt_CategoriaEntrada);
    t.edt_CategoriaEntrada->TypeText(categoria);
    t.SetActiveControl(t.edt_Data);
}

struct Linha {
    std::string de, descricao, cfopDe, cfopPara, icmsDe, icmsPara, ipiDe, ipiPara, cofinsDe, cofinsPara, qtde, liquido, aliqIcms,
        valorIcms;
    bool operator==(const Linha&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Linha& l) {
        for (const std::string* c : {&l.de, &l.descricao, &l.cfopDe, &l.cfopPara, &l.icmsDe, &l.icmsPara, &l.ipiDe, &l.ipiPara, &l.cofinsDe,
                                     &l.cofinsPara, &l.qtde, &l.liquido, &l.aliqIcms, &l.valorIcms})
            o << '"' << *c << "\" ";
        return o;
    }
};

inline std::vector<Linha> linhas(Tela& t) {
    std::vector<Linha> r;
    auto& d = *t.RxMemoryData;
    auto s = [&d](const char* c) { return d.FieldByName(c).AsString().toStdString(); };
    auto n = [&d](const char* c) { return d.FieldByName(c).IsNull() ? std::string("-") : d.FieldByName(c).AsDecimal().toString().toStdString(); };
    for (d.First(); !d.Eof(); d.Next())
        r.push_back({s("ProdutoDe"), s("ProdutoDescricao"), s("CfopDe"), s("CfopPara"), s("IcmsDe"), s("IcmsPara"), s("IpiDe"), s("IpiPara"),
                     s("CofinsDe"), s("CofinsPara"), n("ProdutoQtde"), n("ProdutoValorLiquido"), n("AliquotaIcms"), n("ValorIcms")});
    return r;
}


}  // namespace importacaov2
