// The standard duplicate report of the notes under selection key 8: one page per title, the
// form twice, laid out from the real rows.
#include <gtest/gtest.h>

#include "DadosBoletoFixture.h"
#include "fixtures/Gabarito.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "slips/U_EdocImpressaoBoleto.h"

namespace {

class DuplicataBoleto : public testdb::TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        executaSql(boletoteste::kDadosBoleto);
        executaSql("UPDATE velmo_mat.nota_saida SET valor_total = 1234.5, data_emissao = '2026-11-01' WHERE sequencial_nota_saida = 4711;"
                   "UPDATE velmo_mat.nota_saida SET valor_total = 500, data_emissao = '2026-11-02' WHERE sequencial_nota_saida = 4712;"
                   "UPDATE velmo_fin.titulo_receber SET desconto = 5, data_desconto = '2026-11-20' WHERE sequencial_titulo_receber = 4721;"
                   "UPDATE velmo_fis.empresa SET telefone = '(45) 3222-1000', inscricao_estadual = '9012345678', codigo_cidade = 4701 "
                   "WHERE codigo_empresa = 4701;"
                   "UPDATE velmo_fin.cliente SET codigo_cidade = 4701, cgc = '12345678000195', inscricao_estadual = '9087654321' "
                   "WHERE codigo_cliente = 4701;"
                   "INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES (upper(session_user), 4701)");
        servico = platform::ui::Form::Create<slips::TF_eDocImpressaoBoleto>(nullptr);
    }
    void TearDown() override {
        servico->Free();
        db.reset();
        TesteBanco::TearDown();
    }
    slips::TF_eDocImpressaoBoleto* servico = nullptr;
    std::unique_ptr<platform::db::Database> db;
};

TEST_F(DuplicataBoleto, TwoNotesGiveOnePageATitleWithTheFormTwice) {
    velmo::LimpaClausulaIn(8);
    velmo::InsereClausulaIn(8, 4711);
    velmo::InsereClausulaIn(8, 4712);
    servico->Q_Duplicata->Open();
    // Note 5001: its two titles and the order's title of no note (at the note's total); note
    // 5002: its two titles, 4723 shared with the first.
    EXPECT_EQ(servico->Q_Duplicata->RecordCount(), 5);
    auto& rel = *servico->ppRpDuplicata;
    rel.Gerar();
    ASSERT_EQ(rel.TotalPaginas(), 5);
    QStringList paginas;
    for (int i = 0; i < rel.TotalPaginas(); ++i) paginas << QStringLiteral("---- página %1").arg(i + 1) << rel.TextosDaPagina(i);
    gabarito::Confere(QStringLiteral("duplicata/padrao_duas_notas.txt"), (paginas.join(u'\n') + u'\n').toUtf8());
    const QString primeira = rel.TextosDaPagina(0).join(u'\n');
    EXPECT_EQ(primeira.count(QStringLiteral("Reconheço (cemos) a exatidão")), 2);
    EXPECT_TRUE(primeira.contains(QStringLiteral("1ª Via")) && primeira.contains(QStringLiteral("2ª Via")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("1.234,50")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("** cem reais **")));
}

TEST_F(DuplicataBoleto, NotesOfACompanyTheUserMayNotSeeGiveNothing) {
    executaSql("DELETE FROM velmo.empresas_permitidas");
    velmo::LimpaClausulaIn(8);
    velmo::InsereClausulaIn(8, 4711);
    servico->Q_Duplicata->Open();
    EXPECT_EQ(servico->Q_Duplicata->RecordCount(), 0);
}

}  // namespace
