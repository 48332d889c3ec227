#pragma once
// The export table of the print routines: every routine the library exports, one row each, in
// the form A, B or C of U_Impressao.h. The name is the one configuration holds, exactly (letter
// case and irregular spellings included).
//   X(export name, form, routine)  a routine that is built: exported and called by name;
//   N(export name, form)           one still to be built: listed, not exported, and a call by
//                                  its name is refused like any name the library cannot call.
// Building a routine turns its N row into an X row, e.g.
//   X(ex_impressao_nota_saida_weskal, A, invoicing::ImpressaoNotaSaidaWeskal)
// and the header that declares it goes into the includes below.
#define VELMO_TABELA_IMPRESSAO(X, N) \
    /* Outgoing invoices */ \
    N(ex_ImpressaoNotaSaidaQuelmar, A) \
    N(ex_impressao_nota_saida_nurvesta, A) \
    N(ex_impressao_nota_saida_nurvestanorte, A) \
    N(ex_impressao_nota_saida_dastrova, A) \
    N(ex_ImpressaoNotaSaidaDastrovaNovo, A) \
    N(ex_impressao_nota_saida_mirvosa, A) \
    N(ex_impressao_nota_saida_dromesk, A) \
    N(ex_impressao_nota_saida_dromesk_continuo, A) \
    N(ex_impressao_nota_saida_dromesk_drelvan, A) \
    N(ex_impressao_nota_saida_fostrel, A) \
    N(ex_impressao_nota_saida_dromesk_meskor, A) \
    N(ex_impressao_nota_saida_dromesk_poltrava, A) \
    /* Outgoing service invoice, stand-alone layout */ \
    N(ex_impressao_nota_saida_avulsa_servico_Sorvents, B) \
    /* Outgoing invoices */ \
    N(ex_impressao_nota_saida_palvint, A) \
    N(ex_impressao_nota_saida_palvintcp, A) \
    N(ex_impressao_nota_saida_gantrelo, A) \
    N(ex_impressao_nota_saida_brinmora, A) \
    N(ex_ImpressaoNotaSaidaPelvorn, A) \
    N(ex_impressao_nota_saida_caltrevo, A) \
    N(ex_impressao_nota_saida_vandrusel, A) \
    N(ex_impressao_nota_saida_gelmaro, A) \
    N(ex_impressao_nota_saida_ostravel, A) \
    N(ex_impressao_nota_saida_fimbrel, A) \
    N(ex_impressao_nota_saida_weskal, A) \
    /* Return notes */ \
    N(ex_ImpressaoNotaDevolucaoQuelmar, B) \
    N(ex_impressao_nota_devolucao_nurvestanorte, B) \
    N(ex_impressao_nota_devolucao_dastrova, B) \
    N(ex_ImpressaoNotaDevolucaoDastrovaNovo, B) \
    N(ex_impressao_nota_devolucao_mirvosa, B) \
    N(ex_impressao_nota_devolucao_dromesk, B) \
    N(ex_impressao_nota_devolucao_dromesk_continuo, B) \
    N(ex_impressao_nota_devolucao_dromesk_drelvan, B) \
    N(ex_impressao_nota_devolucao_dromesk_fostrel, B) \
    N(ex_impressao_nota_devolucao_dromesk_mesrok, B) \
    N(ex_impressao_nota_devolucao_dromesk_poltrava, B) \
    N(ex_impressao_nota_devolucao_palvint, B) \
    N(ex_impressao_nota_devolucao_palvintcp, B) \
    N(ex_impressao_nota_devolucao_gantrelo, B) \
    N(ex_impressao_nota_devolucao_brinmora, B) \
    N(ex_ImpressaoNotaDevolucaoPelvorn, B) \
    N(ex_impressao_nota_devolucao_caltrevo, B) \
    N(ex_impressao_nota_devolucao_gelmaroe, B) \
    N(ex_impressao_nota_devolucao_ostravel, B) \
    N(ex_impressao_nota_devolucao_weskal, B) \
    /* Stand-alone invoices */ \
    N(ex_ImpressaoNotaAvulsaQuelmar, B) \
    N(ex_impressao_nota_avulsa_yorvel, B) \
    N(ex_impressao_nota_avulsa_coprenta, B) \
    N(ex_impressao_nota_avulsa_nurvesta, B) \
    N(ex_impressao_nota_avulsa_nurvestanorte, B) \
    N(ex_ImpressaoNotaAvulsaSorventsTulvesa, B) \
    N(ex_impressao_nota_avulsa_haldrune, B) \
    N(ex_impressao_nota_avulsa_dastrova, B) \
    N(ex_ImpressaoNotaAvulsaDastrovaNovo, B) \
    N(ex_impressao_nota_avulsa_mirvosa, B) \
    N(ex_impressao_nota_avulsa_dromesk, B) \
    N(ex_impressao_nota_avulsa_dromesk_continuo, B) \
    N(ex_impressao_nota_avulsa_dromesk_drelvan, B) \
    N(ex_impressao_nota_avulsa_dromesk_fostrel, B) \
    N(ex_impressao_nota_avulsa_dromesk_meskor, B) \
    N(ex_impressao_nota_avulsa_dromesk_poltrava, B) \
    N(ex_impressao_nota_avulsa_palvint, B) \
    N(ex_impressao_nota_avulsa_palvintcp, B) \
    N(ex_impressao_nota_avulsa_gantrelo, B) \
    N(ex_impressao_nota_avulsa_brinmora, B) \
    N(ex_ImpressaoNotaAvulsaPelvorn, B) \
    N(ex_impressao_nota_avulsa_caltrevo, B) \
    N(ex_impressao_nota_avulsa_gelmaro, B) \
    N(ex_impressao_nota_avulsa_fenstra, B) \
    N(ex_impressao_nota_avulsa_ostravel, B) \
    N(ex_impressao_nota_avulsa_fimbrel, B) \
    N(ex_impressao_nota_avulsa_weskal, B) \
    /* Duplicates */ \
    N(ex_impressao_duplicata_haldrune, A) \
    N(ex_impressao_duplicata_dastrova, A) \
    N(ex_impressao_duplicata_vandrusel, A) \
    N(ex_impressao_duplicata_ostravel, A) \
    N(ex_impressao_duplicata_weskal, A) \
    /* Sanitary inspection certificates */ \
    N(ex_impressao_certificado_sanitario_nurvesta, A) \
    N(ex_impressao_certificado_sanitario_nurvestanorte, A) \
    N(ex_impressao_certificado_sanitario_haldrune, A) \
    N(ex_impressao_certificado_sanitario_ulvrick, A) \
    N(ex_impressao_certificado_sanitario_dromesk, A) \
    N(ex_impressao_certificado_sanitario_dromesk_fostrel, A) \
    N(ex_impressao_certificado_sanitario_dromesk_poltrava, A) \
    N(ex_ImpressaoCertificadoSanitarioDromeskJastel, A) \
    N(ex_impressao_certificado_sanitario_palvint, A) \
    N(ex_impressao_certificado_sanitario_brinmora, A) \
    N(ex_impressao_certificado_sanitario_kestrane, A) \
    N(ex_impressao_certificado_sanitario_ermivo, A) \
    N(ex_impressao_certificado_sanitario_weskal, A) \
    N(ex_impressao_certificado_sanitario_lustrane, A) \
    N(ex_impressao_certificado_sanitario_avulso_zimoran, A) \
    N(ex_impressao_certificado_sanitario_hoxen_alimentos, A) \
    /* Animal transit guides */ \
    N(ex_impressao_guia_transito_nurvesta, A) \
    N(ex_impressao_guia_transito_sorvent, A) \
    N(ex_ImpressaoGuiaTransitoUlvrick, A) \
    N(ex_impressao_guia_transito_dromesk, A) \
    N(ex_impressao_guia_transito_dromesk_fostrel, A) \
    N(ex_ImpressaoGuiaTransitoDromeskJastel, A) \
    N(ex_impressao_guia_transito_nestravo, A) \
    N(ex_impressaoGuiaTransitoVintrel, A) \
    N(ex_impressao_guia_transito_vintrel_borlenga, A) \
    N(ex_impressao_guia_transito_jastel, A) \
    N(ex_impressao_guia_transito_ermivo, A) \
    N(ex_impressao_guia_transito_lustrane, A) \
    N(ex_impressao_guia_transito_avulso_zimoran, A) \
    N(ex_impressao_guia_transito_hoxen_alimentos, A) \
    /* Bank slips */ \
    N(ex_impressao_boleto_weskal, C) \
    N(ex_imprime_boletos_nota_saida_banco_do_brasil, C) \
    N(ex_imprime_boletos_nota_saida_bradesco, C) \
    N(ex_imprime_boletos_nota_saida_credinosp, C) \
    N(ex_imprime_boletos_nota_saida_real, C)
