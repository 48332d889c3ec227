-- The demo's slip of the packaging supplier (line 99501) carried a bar code whose general check
-- digit was wrong, and a typed line one digit short, which the bank refuses: the same slip (bank
-- 237, due factor 7552, R$ 600,00, same free field) with its right digits.
UPDATE velmo_fin.titulo_pagar_modalidade
   SET codigo_barra_boleto = '23791755200000600003381260007827130006330500',
       linha_digitavel_boleto = '23793381286000782713600063305007175520000060000'
 WHERE id_titulo_pagar_modalidade = 99501 AND codigo_barra_boleto = '23799755200000600003381260007827130006330500';
